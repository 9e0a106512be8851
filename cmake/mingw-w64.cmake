# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No MinGW runtime DLLs to ship next to the programs. Each function and datum goes in a
# section of its own, and the linker drops those that nothing reaches: a lean zivra.exe.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
# Hardened as Windows loads a program: a random base (ASLR), anywhere in the 64-bit address
# space (high-entropy ASLR), no code run from data (DEP). The linker's defaults since binutils
# 2.36, named so that an older linker or a changed default cannot drop them unseen.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections -Wl,--dynamicbase,--high-entropy-va,--nxcompat")
