list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BinaryReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BinaryWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/File.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
)
