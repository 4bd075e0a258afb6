# Authenticode signing of the Windows programs and their installer, with a
# certificate of the packager's own (osslsigncode); unsigned when none is
# given:
#   cmake -DKALTO_SIGN_CERT=cert.pem -DKALTO_SIGN_KEY=key.pem ...
# kalto_sign(TARGET) signs a program after each link; the installer and the
# uninstaller inside it are signed as NSIS writes them.
set(KALTO_SIGN_CERT "" CACHE FILEPATH "PEM certificate (with its chain) to sign the Windows files with; empty: unsigned")
set(KALTO_SIGN_KEY "" CACHE FILEPATH "The certificate's PEM private key")
set(KALTO_SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file holding the key's passphrase, if it has one")
set(KALTO_SIGN_TIMESTAMP_URL "" CACHE STRING "An RFC 3161 time-stamping authority's address, if any")

set(KALTO_SIGN_SCRIPT "")
if(KALTO_SIGN_CERT)
  foreach(file KALTO_SIGN_CERT KALTO_SIGN_KEY)
    if(NOT EXISTS "${${file}}")
      message(FATAL_ERROR "${file} names no file: '${${file}}'")
    endif()
  endforeach()
  find_program(KALTO_OSSLSIGNCODE osslsigncode REQUIRED)
  set(KALTO_SIGN_SCRIPT ${PROJECT_BINARY_DIR}/sign-windows-file.sh)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/sign-windows-file.sh.in ${KALTO_SIGN_SCRIPT} @ONLY)
endif()

function(kalto_sign target)
  if(KALTO_SIGN_SCRIPT)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND sh ${KALTO_SIGN_SCRIPT} $<TARGET_FILE:${target}>
                       COMMENT "Signing $<TARGET_FILE_NAME:${target}>" VERBATIM)
  endif()
endfunction()
