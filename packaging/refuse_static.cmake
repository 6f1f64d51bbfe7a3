# Read by cpack for a build configured with GLYPHWISE_STATIC_CLI: its
# glyphwise-cli carries copies of ICU and the C++ library, which a Debian
# package must not ship.
message(FATAL_ERROR "This build links glyphwise-cli with static ICU and C++ libraries, which a package must not "
                    "carry: configure with -DGLYPHWISE_STATIC_CLI=OFF to make a package")
