# The demo's Flash movies, compiled from the Haxe sources beside this file when haxe is
# installed. Sets DEMO_MOVIES_DIR (where they are written) and DEMO_MOVIE_TARGETS.
include(${PROJECT_SOURCE_DIR}/cmake/haxemovie.cmake)

set(DEMO_MOVIES_DIR ${CMAKE_CURRENT_BINARY_DIR}/movies)
set(DEMO_MOVIE_TARGETS)
set(movie_sources ${CMAKE_CURRENT_LIST_DIR}/Ui.hx)

# <output name> <main class> <stage size> [defines...]
function(add_demo_movie name main size)
    add_haxe_movie(demo_movie_${name} MAIN ${main} OUTPUT ${DEMO_MOVIES_DIR}/${name}.swf SIZE ${size}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${main}.hx ${movie_sources} ${EXTRA_SOURCES} DEFINES ${ARGN})
    if(HAXE_EXECUTABLE)
        set(DEMO_MOVIE_TARGETS ${DEMO_MOVIE_TARGETS} demo_movie_${name} PARENT_SCOPE)
    endif()
endfunction()

add_demo_movie(quiz Quiz 500:360)
foreach(scene earth clouds sprout birds cycle habitats redbook)
    add_demo_movie(animation-${scene} Animation 400:300 scene=${scene})
endforeach()
set(EXTRA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Model.hx)
add_demo_movie(model-list ModelList 300:320)
add_demo_movie(model-card ModelCard 300:320)
set(EXTRA_SOURCES)
add_demo_movie(jump Navigate 480:300 action=jump)
add_demo_movie(load Navigate 480:300 action=load)
add_demo_movie(content Contents 260:300)
add_demo_movie(introduction Intro 500:300)

if(NOT HAXE_EXECUTABLE)
    message(STATUS "haxe is not installed: the demo has no Flash movies")
endif()
