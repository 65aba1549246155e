list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OffScreenIndicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OffScreenIndicator.h
)
