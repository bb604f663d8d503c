// Text that is never changed in place: its copies share one buffer, so that copying a record
// whose hero name is very long (an old save's) does not copy the name. Assigning new text
// replaces the buffer; the copies made before keep the old one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tv {

class SharedText {
 public:
  SharedText() = default;
  // Made and read like a string: a record's name is assigned from one and used as one.
  SharedText(std::string text)
      : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}

  const std::string& str() const { return text_ ? *text_ : empty_; }
  operator const std::string&() const { return str(); }
  bool empty() const { return str().empty(); }
  size_t size() const { return str().size(); }

  // Copies that share their buffer are equal without comparing it.
  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }

  friend std::string operator+(const SharedText& a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a.str()).append(b);
  }
  friend std::string operator+(std::string_view a, const SharedText& b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b.str());
  }

 private:
  inline static const std::string empty_;
  std::shared_ptr<const std::string> text_;  // null for the empty text
};

}  // namespace tv
