# End-to-end tests of the real binary on a virtual screen, with and without
# a window manager.
set(PN_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME e2e_smoke COMMAND bash ${PN_E2E_DIR}/smoke.sh ${PN_GAME_DIR})
add_test(NAME e2e_smoke_with_window_manager COMMAND bash ${PN_E2E_DIR}/smoke.sh ${PN_GAME_DIR} wm)
add_test(NAME e2e_sound_reaches_device COMMAND bash ${PN_E2E_DIR}/sound_reaches_device.sh ${PN_GAME_DIR})
add_test(NAME e2e_missing_picture COMMAND bash ${PN_E2E_DIR}/missing_picture.sh ${PN_GAME_DIR})
add_test(NAME e2e_quit_through_door COMMAND bash ${PN_E2E_DIR}/quit_through_door.sh ${PN_GAME_DIR})
add_test(NAME e2e_quit_through_door_with_window_manager COMMAND bash ${PN_E2E_DIR}/quit_through_door.sh ${PN_GAME_DIR} wm)
set_tests_properties(e2e_smoke e2e_smoke_with_window_manager e2e_sound_reaches_device e2e_missing_picture
                     e2e_quit_through_door e2e_quit_through_door_with_window_manager
                     PROPERTIES LABELS e2e RUN_SERIAL TRUE TIMEOUT 300)
