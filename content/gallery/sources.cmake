list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GalleryPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GalleryTurntable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelGalleryScene.cpp
)
