# Run by cpack once it has installed a package's files, before it packs
# them. The directories the install made carry the caller's umask in their
# modes, and cpack packs them as it finds them.
# CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS does not help: CMake (3.25
# and 3.31 alike) hands those modes to mkdir, which takes the umask out of
# them again. Every directory in a package is 0755, as on any Debian
# system; the files have theirs from the install rules already.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
