list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationPose.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorMotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableDirector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimelineAsset.cpp
)
