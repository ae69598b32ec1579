# The game's pictures and sounds: valid for the program, and reproducible from
# their sources (needs the packages in assets/tools.txt).
add_test(NAME assets_valid
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/assets/check.py)
add_test(NAME assets_reproducible
         COMMAND bash ${CMAKE_SOURCE_DIR}/assets/build.sh --check)
set_tests_properties(assets_valid assets_reproducible PROPERTIES LABELS assets)
