# cmake -DLUPDATE=<exe> -DSOURCES=<dir> -DTS=<file>... -P UpdateCatalogue.cmake
# Runs lupdate and fails on anything it reports: each of its warnings means a text that the
# program looks up under another context than the one it is filed under, or not at all.
execute_process(
    COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h,qml,js ${SOURCES} -ts ${TS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
string(STRIP "${output}" output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "lupdate reported problems with the catalogue:\n${output}")
endif()
