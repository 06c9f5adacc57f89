# PAIRLINE_TSAN: everything built with ThreadSanitizer, for the test program of what crosses
# threads (thread_tests, see tests/CMakeLists.txt). ASan cannot share a build with it.
if(PAIRLINE_SANITIZE OR PAIRLINE_FUZZ)
  message(FATAL_ERROR "PAIRLINE_TSAN cannot be combined with PAIRLINE_SANITIZE or PAIRLINE_FUZZ")
endif()
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
add_link_options(-fsanitize=thread)
