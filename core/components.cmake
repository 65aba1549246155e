# Small scene components: cameras, the circular fade and value tween, billboards and screen anchoring, scene
# relays and toggles.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OffsetCameraFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseOrbitScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraOrbit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraSize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CursorTrack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Easing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueTweenExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraCircleFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BillboardBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotateTowardsPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetPositionWorldToScreenPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssignMapTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneRelays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectToggles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactToggles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuHooks.cpp)
