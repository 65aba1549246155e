list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppsFlyer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ByteBrew.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirebaseAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirebaseMessaging.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirebaseRemoteConfig.cpp
)
