// korvane-invoke NAME 'JSON-ARGS': runs one host command through the window's dispatcher.
// Prints the resolved JSON (exit 0), the rejection text (exit 1), or the not-found text (exit 2).
#include <cstdio>
#include <iostream>
#include <string>

#include "app/command_table.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: korvane-invoke NAME ['JSON-ARGS']\n";
    return 64;
  }
  const std::string name = argv[1];
  nlohmann::json args = nlohmann::json::object();
  if (argc == 3) {
    args = nlohmann::json::parse(argv[2], nullptr, false);
    if (args.is_discarded()) {
      std::cerr << "korvane-invoke: the arguments are not JSON\n";
      return 64;
    }
  }
  const auto app = korvane::AppHandle::from_environment();
  const auto reply = korvane::dispatch(app, name, korvane::Payload(std::move(args)));
  if (!reply) {
    std::cout << korvane::not_found_text(name) << '\n';
    return 2;
  }
  if (reply->ok) {
    std::cout << reply->json << '\n';
    return 0;
  }
  // A rejection is one JSON string: print the text itself.
  std::cout << nlohmann::json::parse(reply->json).get<std::string>() << '\n';
  return 1;
}
