# The Wine test bed of the Windows tree: a Wine prefix inside the build tree and
# one Xvfb display per ctest run, started and stopped as the ctest fixture
# "wine_bed". Windows test programs run through the crosscompiling emulator, a
# wrapper that points Wine at that prefix and display.
set(DRZ_WINE_BED "${CMAKE_BINARY_DIR}/winebed")
configure_file("${CMAKE_SOURCE_DIR}/scripts/wine-run.in" "${CMAKE_BINARY_DIR}/wine-run"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run")
set(DRZ_WINE_RUN "${CMAKE_BINARY_DIR}/wine-run")

set(DRZ_XVFB_SCREEN "1024x768x24" CACHE STRING "screen of the test display")
add_test(NAME wine_bed_start COMMAND "${CMAKE_SOURCE_DIR}/scripts/winebed.sh" start "${DRZ_WINE_BED}" "${DRZ_XVFB_SCREEN}")
add_test(NAME wine_bed_stop COMMAND "${CMAKE_SOURCE_DIR}/scripts/winebed.sh" stop "${DRZ_WINE_BED}")
set_tests_properties(wine_bed_start PROPERTIES FIXTURES_SETUP wine_bed LABELS win TIMEOUT 300)
set_tests_properties(wine_bed_stop PROPERTIES FIXTURES_CLEANUP wine_bed LABELS win)
