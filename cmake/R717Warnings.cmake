# Warnings are errors-in-waiting: every target of the project builds clean
# with -Wall -Wextra.
function(r717_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX,C>:-Wall -Wextra>)
endfunction()

# Sanitizers (ASan + UBSan, or TSan) apply to the library, tests and
# examples, never to the table generator, which would only run slower
# without checking anything shipped.
function(r717_sanitize target)
  if(R717_SANITIZE)
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all>)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # The library's checks of dynamic types call the C++ part of the UBSan
    # runtime, which clang links into a C program only through the C++ driver.
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  elseif(R717_FUZZ)
    # Coverage for libFuzzer, and the same checks as the sanitizer build.
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all>)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(R717_TSAN)
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX,C>:-fsanitize=thread -fno-omit-frame-pointer>)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()
