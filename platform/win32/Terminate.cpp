// What zivra.exe does with an exception that nothing catches: it ends at once. The runtime's
// own handler would write the exception's demangled type to the standard error, which a
// windowed program does not have; defining the handler here keeps its demangler (some 45 KB)
// out of the program.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
