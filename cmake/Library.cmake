# Adds a static library of the given kind ("headless" or "gui") from the sources that follow.
function(quorlend_add_library target kind)
    # moc looks for new classes only when a file that it knows has changed, which this one does whenever
    # a source is added.
    string(SHA1 digest "${ARGN}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cpp)
    file(CONFIGURE OUTPUT ${stamp} CONTENT "// ${digest}\n")
    set_source_files_properties(${stamp} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

    add_library(${target} STATIC ${ARGN} ${stamp})
    quorlend_use_qt(${target} ${kind})
endfunction()
