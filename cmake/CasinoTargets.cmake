# Shared build settings for every target of our own.

# Debug info is most of a debug build's disk (every test binary carries the layers it links):
# compressed sections keep a whole build at about a third of the size.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options($<$<CONFIG:Debug>:-gz>)
    add_link_options($<$<CONFIG:Debug>:-gz>)
endif()

# Release: each function and object in a section of its own, so that a program's link can drop
# what nothing reaches (the clients link with --gc-sections).
option(CASINO_SECTIONS "Compile release builds with a section per function and object" ON)
if(CASINO_SECTIONS)
    add_compile_options($<$<CONFIG:Release>:-ffunction-sections>
        $<$<CONFIG:Release>:-fdata-sections>)
endif()

# A sanitizer's report needs only file and line: line tables instead of full debug info keep
# the sanitized builds as small as a dev build (full info took 50 GB and filled a CI disk).
if(CASINO_SANITIZE OR CASINO_FUZZ)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Clang 14 cannot emit the function-type check of coroutine frames ("Cannot represent a
    # difference across sections"), so that one check of the undefined-behaviour set is off.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options(-fno-sanitize=function)
        add_link_options(-fno-sanitize=function)
    endif()
endif()

# The fuzz targets see inside every layer a fuzzer drives: every library is instrumented for
# coverage, and only the fuzzers link libFuzzer. The asan preset builds them beside the tests,
# so one compile of the tree serves both (clang's sanitized tests also ran on less CPU and a
# quarter of the memory of GCC's). -O1 (after the debug type's -O0, asserts kept):
# unoptimised code under the sanitizers ran each input several times slower.
if(CASINO_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

function(casino_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
        $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
    # GCC 12 reports impossible overlaps inside std::string's own concatenation when it
    # optimises (a libstdc++ false positive); our code has no restrict-qualified copies.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
    endif()
    if(CASINO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Shared layers: each test program then holds only its own tests, not a copy of the whole tree
# with its debug information (a dev build shrinks several-fold and links in a fraction of the
# time). Release and fuzz builds stay static.
option(CASINO_SHARED_LAYERS "Build the layers as shared libraries" OFF)

# Batches: the sources of one target compile as one source per batch, so that the headers they
# share are read, and the templates they share instantiated, once per batch and not once per file.
# A batch source only includes its files by their path from the checkout (found through
# -idirafter), so two clones write the same batch files and command lines and share the compile
# cache. Sources with properties of their own (definitions, options, generated ones) and those
# outside the checkout compile alone.
#
# Without ACROSS_FOLDERS each folder has batches of its own. With it the sources of all the
# target's folders pack into batches in sorted order, so neighbouring folders share one: most
# folders hold a few files, each small beside the headers they share (two batches of eight
# feature tests took 68 s of CPU apart and 44 s as one batch of sixteen, two of eight features
# 30 s and 22 s).
option(CASINO_UNITY "Compile the sources in batches" OFF)
set(CASINO_UNITY_BATCH 16 CACHE STRING "Most sources in one batch")

function(casino_unity target)
    cmake_parse_arguments(ARG "ACROSS_FOLDERS" "" "" ${ARGN})
    if(CASINO_UNITY)
        set_property(TARGET ${target} PROPERTY CASINO_UNITY_ACROSS_FOLDERS ${ARG_ACROSS_FOLDERS})
        # At the end of the target's folder, when every source property has been set (a
        # deferred call reads its arguments only when it runs: the name is spelled out here).
        cmake_language(EVAL CODE "cmake_language(DEFER CALL casino_unity_batches [[${target}]])")
    endif()
endfunction()

function(casino_unity_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(across ${target} CASINO_UNITY_ACROSS_FOLDERS)
    set(alone "")
    set(folders "")
    foreach(source ${sources})
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
        set(own FALSE)
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                GENERATED SKIP_UNITY_BUILD_INCLUSION)
            get_source_file_property(value "${path}" TARGET_DIRECTORY ${target} ${property})
            if(value)
                set(own TRUE)
            endif()
        endforeach()
        if(own OR NOT rel MATCHES "\\.cpp$" OR rel MATCHES "^\\.\\./")
            list(APPEND alone "${source}")
            continue()
        endif()
        get_filename_component(folder "${rel}" DIRECTORY)
        if(across)
            set(folder "all")
        endif()
        string(MAKE_C_IDENTIFIER "${folder}" key)
        list(APPEND folders "${folder}")
        list(APPEND files_${key} "${rel}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    set(batches "")
    foreach(folder ${folders})
        string(MAKE_C_IDENTIFIER "${folder}" key)
        set(files ${files_${key}})
        list(SORT files)
        list(LENGTH files count)
        set(index 0)
        set(batch 0)
        while(index LESS count)
            list(SUBLIST files ${index} ${CASINO_UNITY_BATCH} chunk)
            set(content "")
            foreach(file ${chunk})
                string(APPEND content "#include \"${file}\"\n")
            endforeach()
            set(output "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}/${folder}/batch-${batch}.cpp")
            file(CONFIGURE OUTPUT "${output}" CONTENT "${content}" @ONLY)
            list(APPEND batches "${output}")
            math(EXPR index "${index} + ${CASINO_UNITY_BATCH}")
            math(EXPR batch "${batch} + 1")
        endwhile()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${batches})
    if(batches)
        target_compile_options(${target} PRIVATE "SHELL:-idirafter \"${PROJECT_SOURCE_DIR}\"")
    endif()
endfunction()

# casino_layer(NAME DIR [DEPS ...]): one library per layer, made of every source below DIR.
function(casino_layer name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
        return()
    endif()
    if(CASINO_SHARED_LAYERS)
        add_library(${name} SHARED ${sources})
        # As with static layers, a call upwards that slipped past the layer check fails the link.
        # Clang's sanitizer runtime is linked into the programs only: there the layers leave its
        # symbols open (the dev preset's link still checks every layer).
        if(NOT (CASINO_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
            target_link_options(${name} PRIVATE "LINKER:-z,defs")
        endif()
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    casino_warnings(${name})
    casino_unity(${name} ACROSS_FOLDERS)
    set_property(GLOBAL APPEND PROPERTY CASINO_LAYERS ${name})
endfunction()
