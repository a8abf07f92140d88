#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The value of an expression of numbers, + - * / %, brackets and sin(), cos() (of degrees), abs() and floor().
/// None when it holds any other name; throws when it is malformed.
std::optional<double> Evaluate(std::string_view expression);

/// The expression with each name in it replaced by what `replacement` gives for it.
std::string ReplaceNames(std::string_view expression, const std::function<std::string(std::string_view)>& replacement);

}  // namespace bake
