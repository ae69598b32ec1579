# The web build played in headless chromium, when the test command built it
# (PN_WEB_SITE names its site folder).
set(PN_WEB_SITE "" CACHE PATH "The web build's site folder, for the browser tests")
if(PN_WEB_SITE)
  add_test(NAME web_play_in_browser COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE})
  # long like the desktop's whole play: started early
  set_tests_properties(web_play_in_browser PROPERTIES LABELS "e2e;web" TIMEOUT 600 COST 900)
  add_test(NAME web_play_by_touch COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} play_by_touch.mjs)
  set_tests_properties(web_play_by_touch PROPERTIES LABELS "e2e;web" TIMEOUT 900 COST 950)
  add_test(NAME web_site_update COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} site_update.mjs
           ${PROJECT_SOURCE_DIR}/web/ServiceWorker.cmake ${PROJECT_SOURCE_DIR}/web/sw.js.in)
  set_tests_properties(web_site_update PROPERTIES LABELS "e2e;web" TIMEOUT 120)
endif()
