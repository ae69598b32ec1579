# The real binary under Xvfb: every way a session ends keeps the progress,
# and input during a waited-for sound is dropped.
set(PN_RELIABILITY_DIR ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME reliability_ending COMMAND bash ${PN_RELIABILITY_DIR}/ending.sh ${PN_GAME_DIR})
add_test(NAME reliability_waited_sounds COMMAND bash ${PN_RELIABILITY_DIR}/waited_sounds.sh ${PN_GAME_DIR})
set_tests_properties(reliability_ending reliability_waited_sounds PROPERTIES LABELS e2e TIMEOUT 300
                     ENVIRONMENT "PN_X_PROBE=$<TARGET_FILE:x_probe>")
# The window manager's close in the middle of a 60 s waited-for sound ends the session at once.
add_test(NAME reliability_close_during_long_sound COMMAND bash ${PN_RELIABILITY_DIR}/close_during_long_sound.sh ${PN_GAME_DIR})
set_tests_properties(reliability_close_during_long_sound PROPERTIES LABELS e2e TIMEOUT 300
                     ENVIRONMENT "PN_X_PROBE=$<TARGET_FILE:x_probe>")
