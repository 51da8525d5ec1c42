// Test tool: prints inspect_glb's record for one file, for comparison with other GLB tools.
#include <iostream>

#include "commands/custom_figures/glb_check.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lumora_glb_check <file.glb>\n";
    return 2;
  }
  const auto inspection = lumora::custom_figures::inspect_glb(argv[1]);
  if (!inspection) {
    std::cerr << inspection.error() << '\n';
    return 1;
  }
  std::cout << inspection->to_json().dump() << '\n';
  return 0;
}
