list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Coroutine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DumpSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoroutineScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MonoBehaviour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Object.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Prefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp
)
