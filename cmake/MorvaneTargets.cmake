# Warnings for our own code; errors too, so nothing slips in unnoticed.
add_library(morvane_warnings INTERFACE)
target_compile_options(morvane_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-error=deprecated-declarations)

# morvane_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <s>])
# One QtTest executable per unit, registered with CTest. Each test gets its own HOME and
# XDG_CONFIG_HOME under the build tree, so tests running in parallel never share settings.
function(morvane_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test morvane_warnings morvane_test_support ${ARG_LIBS})
    # A test that links the views keeps them loaded even if it only opens them through the
    # program's loader, which then finds them in the process.
    target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
    add_test(NAME ${name} COMMAND ${name})
    set(home "${CMAKE_BINARY_DIR}/test-homes/${name}")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;MORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};MORVANE_BINARY_DIR=${CMAKE_BINARY_DIR};${ARG_ENV}")
endfunction()
