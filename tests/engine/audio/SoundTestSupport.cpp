#include "SoundTestSupport.h"

#include <cstdlib>
#include <thread>

namespace KAD::test {

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void pumpFor(const std::function<void()>& pump, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void SoundSystemTest::SetUpTestSuite() {
  // The test runner sets this; a direct run of the program needs it too.
  setenv("ALSOFT_DRIVERS", "null", 0);
}

void SoundSystemTest::SetUp() {
  sound_ = std::make_unique<KCSoundSystem>();
  ASSERT_EQ(sound_->openDevice(), 1);
}

void SoundSystemTest::TearDown() { sound_.reset(); }

KCSound* SoundSystemTest::make(std::vector<unsigned char> bytes, bool whole) {
  files_.push_back(std::make_unique<std::vector<unsigned char>>(std::move(bytes)));
  return sound_->makeSound(files_.back()->data(), files_.back()->size(), whole);
}

}  // namespace KAD::test
