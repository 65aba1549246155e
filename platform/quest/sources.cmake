list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DataSynchronizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSynchronizer.h
  ${CMAKE_CURRENT_LIST_DIR}/LocationTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationTrigger.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBus.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestDefinition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestDefinition.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestGiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestGiver.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestJournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestJournal.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestListDisplay.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestSpawner.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestValue.h
  ${CMAKE_CURRENT_LIST_DIR}/TestQuestSender.h)
