# Small scene components: cameras, the circular fade and value tween, billboards and screen anchoring, scene
# relays and toggles.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OffsetCameraFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseOrbitScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotateAroundGun.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/OnEnableDisableDelayRelay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DelayedEnable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableDisableCP.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableGivenObjectOnAwake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableDisableGivenObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyObjectsOnStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisableObjectBasedOnMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyModeRelatedObjectsIfNotSelected.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Get_ActivePlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnParent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstantiateEnvironment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Checkpoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/offparticles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/On_Collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationEventReciever.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowBannerAdOnEnable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPanelHandler.cpp)
