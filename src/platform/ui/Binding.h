#pragma once

#include <utility>

#include "platform/core/Observable.h"

namespace platform::ui {

// One-way binding of one property to another: target takes source's value now and after each
// change, until the connection goes. Two-way bindings are platform::bindTwoWay.
template <class T>
[[nodiscard]] Connection bindProperty(Property<T>& target, Property<T>& source) {
    return source.bind([&target](const T& value) { target.set(value); });
}

// The same through a conversion: label.text from a number, say.
template <class T, class S, class Convert>
[[nodiscard]] Connection bindProperty(Property<T>& target, Property<S>& source, Convert convert) {
    return source.bind(
        [&target, convert = std::move(convert)](const S& value) { target.set(convert(value)); });
}

}  // namespace platform::ui
