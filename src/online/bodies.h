#pragma once

// The two request body forms. Names and values are UTF-8 here.

#include <string>
#include <string_view>
#include <vector>

namespace brix::online {

struct FormField {
  std::string name;
  std::string value;
};

// A form list, as an HTML form posts it: every UTF-8 byte of names and values as "%XX", except
// Latin letters, digits and "*", "-", ".", "_", which stay, and the space, which becomes "+";
// fields joined by "&".
std::string EncodePostFields(const std::vector<FormField>& fields);

// A raw body as text: "name=value" joined by "&", where only "%", "&", "=" and "+" inside a value
// are escaped (as %25, %26, %3D, %2B); spaces and everything else stay as they are.
std::string BuildPostBody(const std::vector<FormField>& fields);

// The raw body as sent: BuildPostBody in code page 1251 (unknown characters become "?").
std::string EncodePostBody(const std::vector<FormField>& fields);

}  // namespace brix::online
