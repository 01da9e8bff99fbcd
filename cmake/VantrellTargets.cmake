# Our own code is built with a strict set of warnings; they become errors only where asked for
# (VANTRELL_WERROR, on in our scripts and CI), so that a user's build never fails on a warning
# that a newer compiler adds. Third-party headers come in as system includes.
function(vantrell_warnings target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Woverloaded-virtual)
    if(VANTRELL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Sources are picked up by folder so that adding a file never needs a build-file edit.
function(vantrell_sources out)
    set(result)
    foreach(dir ${ARGN})
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# A static library made of every .cpp in DIRS, or a header-only one while the folders hold none.
# With OBJECTS the sources are compiled once into ${name}_objects, from which both the static
# library and the public library (cmake/VantrellLibrary.cmake) are assembled. Such code is
# position independent, so that it can go into a shared object too (the shared library, the
# Python module, a consumer's plug-in).
function(vantrell_library name)
    cmake_parse_arguments(ARG "OBJECTS" "" "DIRS;DEPS" ${ARGN})
    vantrell_sources(srcs ${ARG_DIRS})
    if(srcs AND ARG_OBJECTS)
        add_library(${name}_objects OBJECT ${srcs})
        set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_include_directories(${name}_objects PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
        target_link_libraries(${name}_objects PUBLIC ${ARG_DEPS})
        vantrell_warnings(${name}_objects)
        add_library(${name} STATIC $<TARGET_OBJECTS:${name}_objects>)
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    elseif(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        vantrell_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
