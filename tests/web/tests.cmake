# The web build played in headless chromium, Firefox ESR and WebKitGTK, when
# the test command built it (PN_WEB_SITE names its site folder).
# puppeteer-core is installed once, before the browser tests, which then run
# side by side.
set(PN_WEB_SITE "" CACHE PATH "The web build's site folder, for the browser tests")
if(PN_WEB_SITE)
  add_test(NAME web_install COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh install)
  set_tests_properties(web_install PROPERTIES LABELS "e2e;web" TIMEOUT 300 FIXTURES_SETUP web_packages COST 1000)
  # the mouse and the whole game by touch in one browser; long like the
  # desktop's whole play: started early
  add_test(NAME web_play_in_browser COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE})
  set_tests_properties(web_play_in_browser PROPERTIES LABELS "e2e;web" TIMEOUT 900 COST 950 FIXTURES_REQUIRED web_packages
                       ENVIRONMENT "${PN_LIST_GAMES_ENV}")
  # storage the page can't use, a damaged record, two tabs at once
  add_test(NAME web_rough_page COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} rough_page.mjs)
  set_tests_properties(web_rough_page PROPERTIES LABELS "e2e;web" TIMEOUT 300 FIXTURES_REQUIRED web_packages
                       ENVIRONMENT "${PN_LIST_GAMES_ENV}")
  # the parents' corner: opened only by a held press; all progress saved as one
  # file, loaded in a fresh profile; damaged and foreign files refused
  add_test(NAME web_parents_file COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} parents_file.mjs)
  set_tests_properties(web_parents_file PROPERTIES LABELS "e2e;web" TIMEOUT 180 FIXTURES_REQUIRED web_packages
                       ENVIRONMENT "${PN_LIST_GAMES_ENV}")
  # the first visit's files kept once; a new version put on the server during a game
  get_filename_component(web_build ${PN_WEB_SITE} DIRECTORY)
  add_test(NAME web_site_update COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} site_update.mjs
           ${PROJECT_SOURCE_DIR}/web/make_site.py ${web_build}/web/site.json)
  set_tests_properties(web_site_update PROPERTIES LABELS "e2e;web" TIMEOUT 180 FIXTURES_REQUIRED web_packages
                       ENVIRONMENT "${PN_LIST_GAMES_ENV}")
  # a game won, kept and refused a second tab in Firefox ESR and in
  # WebKitGTK, Safari's engine (half a minute each)
  foreach(engine firefox webkit)
    add_test(NAME web_play_in_${engine} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${PN_WEB_SITE} play_in_engine.mjs ${engine})
    set_tests_properties(web_play_in_${engine} PROPERTIES LABELS "e2e;web" TIMEOUT 180 FIXTURES_REQUIRED web_packages
                         ENVIRONMENT "${PN_LIST_GAMES_ENV}")
  endforeach()
endif()
