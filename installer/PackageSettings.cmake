# Writes the settings the package is made with that no source file holds
# (the version and help link of the configuration, the signing settings of
# the environment that scripts/sign.sh reads) to OUT, only when they differ
# from what OUT holds: the package depends on OUT, so it is made again
# exactly when they change. The password stays out: it opens the certificate
# but does not change what the signature says.
#   cmake -DOUT=FILE -DVERSION=V -DHELP_LINK=ADDRESS -P PackageSettings.cmake
set(certificate "$ENV{DRZ_SIGN_CERT}")
set(certificate_digest "")
if(NOT certificate STREQUAL "" AND EXISTS "${certificate}" AND NOT IS_DIRECTORY "${certificate}")
  file(SHA256 "${certificate}" certificate_digest)
endif()
set(settings "version: ${VERSION}
help link: ${HELP_LINK}
certificate: ${certificate}
certificate contents: ${certificate_digest}
time-stamp server: $ENV{DRZ_SIGN_TIMESTAMP_URL}
")
set(recorded "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" recorded)
endif()
if(NOT recorded STREQUAL settings)
  file(WRITE "${OUT}" "${settings}")
endif()
