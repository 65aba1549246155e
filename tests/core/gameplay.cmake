# The pause manager with its rewarded offers, the weapon and health pickups and the objective banner.
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CityGameplayTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePlayManagerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectiveBannerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickItemManagerTests.cpp)
