// A tiny program for the program-service tests.
//   record <file> [args...]          write the current folder and each argument, one a line
//   hold-lock <name> <ready> <stop> [folder]
//                                    take the second-copy lock (in the work folder, or in
//                                    <folder>), write "first" or "second" into <ready>, wait
//                                    until <stop> exists
//   abandon-lock <name> <ready>      take the lock and die without letting go
//   lock-on-full-disk <name> <folder>
//                                    take the lock in <folder> while the system answers
//                                    every file creation as a full disk does (ENOSPC);
//                                    print "first", "second" or the error on stdout
//   hold-run-file <prefix> <folder> <ready>
//                                    make the run's own file in <folder> and a journal
//                                    beside it, write the file's path into <ready>,
//                                    then wait (up to the tests' bound for an event) to be
//                                    ended by a signal
//   lock-without-file-entries <name> <folder>
//                                    take the lock in <folder> once it is a disk of its own
//                                    with room left but every file entry taken; print
//                                    "first", "second" or the error on stdout
//   watch-lock <name|tools> <folder> <stop> <counts> <seen>
//                                    ask again and again whether the lock (or any settings
//                                    tool's) is held in <folder> until <stop> exists, then
//                                    write how often it was seen held and free into <counts>;
//                                    <seen> is written once it was seen both held and free
#include "platform/system/run_file.h"
#include "platform/system/settings_tools.h"
#include "platform/system/single_instance.h"
#include "tests/support/event_bound.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

namespace {
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path + ".part") << text;
  std::filesystem::rename(path + ".part", path);  // the test never reads half a file
}

// From here on the kernel refuses every open that may create a file with
// ENOSPC, exactly as a disk without room for one more file answers; other
// opens go through. (A system filter, so no root and no mount is needed.)
bool refuseFileCreationAsAFullDisk() {
  struct sock_filter code[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),  // the flags (low half)
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog filter = {static_cast<unsigned short>(std::size(code)), code};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
// From here on the folder is a small file system seen by this process
// alone, with room left but every file entry (inode) taken: a disk that
// makes no new file though its free space says otherwise. It takes a user
// namespace of this process's own, so no root is needed, only a system
// that allows one.
bool takeEveryFileEntry(const std::string& folder) {
  const std::string uid = std::to_string(::getuid());
  const std::string gid = std::to_string(::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  std::ofstream("/proc/self/setgroups") << "deny";
  if (!(std::ofstream("/proc/self/uid_map") << "0 " + uid + " 1")) return false;
  if (!(std::ofstream("/proc/self/gid_map") << "0 " + gid + " 1")) return false;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount("zuv-probe", folder.c_str(), "tmpfs", 0, "size=1m,nr_inodes=8") != 0) return false;
  for (int i = 0; i < 64; ++i) {
    const int fd = ::open((folder + "/entry" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ENOSPC;
    ::close(fd);
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  if (mode == "record") {
    std::string text = std::filesystem::current_path().string() + "\n";
    for (int i = 3; i < argc; ++i) text += std::string(argv[i]) + "\n";
    writeFile(argv[2], text);
    return 0;
  }
  if ((mode == "hold-lock" && (argc == 5 || argc == 6)) || (mode == "abandon-lock" && argc == 4)) {
    const QString name = QString::fromLocal8Bit(argv[2]);
    zuv::sys::SingleInstance instance =
        argc == 6 ? zuv::sys::SingleInstance(name, argv[5]) : zuv::sys::SingleInstance(name);
    const bool second = instance.isSecondCopy();
    writeFile(argv[3], second ? "second" : "first");
    if (mode == "abandon-lock") std::_Exit(0);
    const std::filesystem::path stop = argv[4];
    zuv::test::PollUntil([&stop] { return std::filesystem::exists(stop); });
    return 0;
  }
  if (mode == "lock-on-full-disk" && argc == 4) {
    zuv::sys::SingleInstance instance(QString::fromLocal8Bit(argv[2]), argv[3]);
    if (!refuseFileCreationAsAFullDisk()) return 3;
    try {
      std::cout << (instance.isSecondCopy() ? "second" : "first");
    } catch (const std::runtime_error& e) {
      std::cout << e.what();
    }
    return 0;
  }
  if (mode == "hold-run-file" && argc == 5) {
    const zuv::sys::RunFile file(argv[2], argv[3]);
    std::ofstream(file.path().string() + "-journal") << "journal";
    writeFile(argv[4], file.path().string());
    std::this_thread::sleep_for(zuv::test::kEventBound);
    return 0;
  }
  if (mode == "lock-without-file-entries" && argc == 4) {
    if (!takeEveryFileEntry(argv[3])) return 3;
    zuv::sys::SingleInstance instance(QString::fromLocal8Bit(argv[2]), argv[3]);
    try {
      std::cout << (instance.isSecondCopy() ? "second" : "first");
    } catch (const std::runtime_error& e) {
      std::cout << e.what();
    }
    return 0;
  }
  if (mode == "watch-lock" && argc == 7) {
    const std::string name = argv[2];
    const std::filesystem::path folder = argv[3];
    int held = 0;
    int free = 0;
    while (!std::filesystem::exists(argv[4])) {
      const bool seen =
          name == "tools" ? zuv::sys::openSettingsTool(folder) != nullptr : zuv::sys::isLockHeldElsewhere(name, folder);
      ++(seen ? held : free);
      if ((held == 1 && free > 0) || (free == 1 && held > 0)) writeFile(argv[6], "seen");
    }
    writeFile(argv[5], std::to_string(held) + " " + std::to_string(free));
    return 0;
  }
  return 2;
}
