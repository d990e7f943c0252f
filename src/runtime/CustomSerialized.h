#pragma once
// A class that writes and reads its own save-store text (tag "C") implements this
// beside rt::Object. The writer puts "C", the class name, whatever `serialize` writes,
// and "g"; the reader creates the class by name, lets `unserialize` read, and expects "g".

namespace rt {

class Serializer;
class Unserializer;

class CustomSerialized {
 public:
  virtual ~CustomSerialized() = default;
  virtual void serialize(Serializer& s) const = 0;
  virtual void unserialize(Unserializer& u) = 0;
};

}  // namespace rt
