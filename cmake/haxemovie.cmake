# add_haxe_movie(<target> MAIN <class> OUTPUT <file.swf> SIZE <width:height> SOURCES <files...>
#                [DEFINES <name=value...>])
# Compiles one Flash movie (SWF 10) from Haxe sources in the folder of the first source.
# Does nothing when haxe is not installed; HAXE_EXECUTABLE tells whether it is.
find_program(HAXE_EXECUTABLE haxe)

function(add_haxe_movie target)
    cmake_parse_arguments(M "" "MAIN;OUTPUT;SIZE" "SOURCES;DEFINES" ${ARGN})
    if(NOT HAXE_EXECUTABLE)
        return()
    endif()
    list(GET M_SOURCES 0 first)
    get_filename_component(folder ${first} DIRECTORY)
    set(defines)
    foreach(define IN LISTS M_DEFINES)
        list(APPEND defines -D ${define})
    endforeach()
    add_custom_command(OUTPUT ${M_OUTPUT}
        COMMAND ${HAXE_EXECUTABLE} -cp ${folder} -main ${M_MAIN} -swf ${M_OUTPUT}
                -swf-version 10 -swf-header ${M_SIZE}:24:FFFFFF ${defines}
        DEPENDS ${M_SOURCES}
        COMMENT "Compiling the Flash movie ${M_OUTPUT}")
    add_custom_target(${target} ALL DEPENDS ${M_OUTPUT})
endfunction()
