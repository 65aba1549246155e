target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SceneCameraTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueTweenTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BillboardAndAnchorTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneRelayTests.cpp)
