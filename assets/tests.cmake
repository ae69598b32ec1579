# The game's pictures and sounds: valid for the program, and reproducible from
# their sources (needs the packages in assets/tools.txt).
add_test(NAME assets_valid
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/assets/check.py)
add_test(NAME assets_reproducible
         COMMAND bash ${CMAKE_SOURCE_DIR}/assets/build.sh --check-changed)
# The measures the voice checks rely on, tried on sounds whose answers are known.
add_test(NAME assets_speech_measures
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/assets/src/tools/speech_test.py)
# The rule that keeps praise and oops apart, tried on pitch tracks whose faults are known.
add_test(NAME assets_voice_tunes
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/assets/src/tools/voice_limits_test.py)
set_tests_properties(assets_valid assets_reproducible assets_speech_measures assets_voice_tunes
                     PROPERTIES LABELS assets)
