#pragma once
// Counts the OpenGL calls this test program makes to a few entry points, by
// pointing the program's own import-table entries for them at counting
// forwarders while a GLCallCounter lives. The code under test is linked into
// the program, so every call it makes goes through those entries.

class GLCallCounter {
 public:
  GLCallCounter();
  GLCallCounter(const GLCallCounter&) = delete;
  GLCallCounter& operator=(const GLCallCounter&) = delete;
  ~GLCallCounter();

  // True when every entry point was found and redirected.
  bool Installed() const { return installed_; }
  void Reset();

  int drawElements = 0;  // glDrawElements
  int texImage = 0;      // glTexImage2D
  int immediate = 0;     // glBegin and glDrawArrays: drawing not from the index arrays

 private:
  bool installed_ = false;
};
