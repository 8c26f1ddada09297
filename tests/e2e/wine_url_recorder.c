/* A stand-in web browser for the Windows program's tests under Wine: the
 * test registers it as the handler of http URLs. It appends the URL that the
 * shell hands it, one per line, to the log file named before it.
 *
 * usage: wine_url_recorder.exe LOG_FILE URL
 */
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  FILE* log = fopen(argv[1], "ab");
  if (!log) return 1;
  fprintf(log, "%s\n", argv[2]);
  return fclose(log) == 0 ? 0 : 1;
}
