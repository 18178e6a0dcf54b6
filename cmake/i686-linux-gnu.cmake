# Linux on 32-bit x86 with the host's compiler (Debian's g++-multilib), so the
# machine word, and with it Count, is 32 bits wide.
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
