// A window of the tests' own for the handlers: it records the property calls
// made on it, in order, and each call can be told to fail.
#pragma once

#include <string>
#include <vector>

#include "runtime/form_api.h"

namespace test {

// A tiny hand icon picture for the holder.
runtime::Ref<runtime::Picture> hand_picture();

class FakePictureElement : public runtime::PictureElementApi {
 public:
  runtime::Status read_picture(runtime::Ref<runtime::Picture>& out) override {
    if (read_status < 0) return read_status;
    out = picture;
    return read_status;
  }
  runtime::Ref<runtime::Picture> picture = hand_picture();
  runtime::Status read_status = 0;
};

class FakeForm : public runtime::FormApi {
 public:
  explicit FakeForm(runtime::Services& services) : services_(services) {}

  runtime::Services& services() override { return services_; }
  runtime::Ref<runtime::PictureElementApi> element(std::string_view name) override {
    calls.push_back("element " + std::string(name));
    if (name == "imgMouseIcon" && holder)
      return runtime::Ref<runtime::PictureElementApi>(holder.get());
    return {};
  }
  runtime::Status set_pointer_shape(runtime::Integer value) override {
    calls.push_back("shape " + std::to_string(value));
    if (shape_status >= 0) shape = value;
    return shape_status;
  }
  runtime::Status set_pointer_image(runtime::Picture* value) override {
    calls.push_back("image");
    if (image_status >= 0) image = runtime::Ref<runtime::Picture>(value);
    return image_status;
  }

  runtime::Ref<FakePictureElement> holder = runtime::make<FakePictureElement>();
  runtime::Integer shape = 0;
  runtime::Ref<runtime::Picture> image;
  runtime::Status shape_status = 0;
  runtime::Status image_status = 0;
  std::vector<std::string> calls;  // "element imgMouseIcon", "image", "shape 99", ...

 private:
  runtime::Services& services_;
};

}  // namespace test
