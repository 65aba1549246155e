list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioMixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessAudioOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavHeader.cpp
)
