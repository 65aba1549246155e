list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ButtonHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputInjector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Joystick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchPad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VirtualInput.cpp
)
