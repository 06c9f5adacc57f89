# PAIRLINE_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# UBSan checks the game: its libraries and its executable. The programs that test, probe and
# measure it (tests/, tools/, bench/) are compiled with ASan alone: UBSan's checks of every
# pointer use nearly doubled the compile time of their template-heavy code, GoogleTest's macros
# above all. (An inline function of the game's headers may then run unchecked in a test
# program; the game's executable, which the end-to-end tests and the monkey run, checks it.)
function(pairline_check_programs_with_asan_only)
  pairline_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       AND dir MATCHES "^(tests|tools|bench)(/|$)")
      target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
    endif()
  endforeach()
endfunction()

# The tests start the game and the probes hundreds of times: without PIE the loader has no
# relocations to apply, which takes a third off the start of a program this large.
include(CheckLinkerFlag)
check_linker_flag(CXX -no-pie PAIRLINE_HAVE_NO_PIE)
if(PAIRLINE_HAVE_NO_PIE)
  add_link_options(-no-pie)
endif()
