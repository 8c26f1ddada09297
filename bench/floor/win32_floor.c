/* The Win32 floor for the start-up benchmark: the least a 32-bit Windows
 * program can do to show an 800 × 653 window with seven pictures of the
 * showcase's sizes. */
#include <windows.h>

/* The same seven rectangles as the GTK floor, in client coordinates of the 800 × 653 area. */
static const struct {
  int x, y, width, height;
} kPictures[] = {{8, 8, 200, 60},     {8, 72, 779, 424}, {16, 496, 205, 20}, {296, 496, 206, 18},
                 {568, 496, 225, 18}, {344, 8, 447, 56}, {16, 520, 444, 128}};

/* Made once in WinMain before the window exists, then copied to the window on every WM_PAINT. */
static HBITMAP bitmaps[7];

static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    /* One memory DC serves all seven: a bitmap can be selected into only one DC at a time, so each
       is selected, copied and swapped back out before the next. */
    HDC memory = CreateCompatibleDC(dc);
    for (int i = 0; i < 7; ++i) {
      HGDIOBJ old = SelectObject(memory, bitmaps[i]);
      BitBlt(dc, kPictures[i].x, kPictures[i].y, kPictures[i].width, kPictures[i].height, memory, 0,
             0, SRCCOPY);
      SelectObject(memory, old);
    }
    DeleteDC(memory);
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, w, l);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
  (void)previous;
  (void)command_line;
  HDC screen = GetDC(NULL);
  for (int i = 0; i < 7; ++i) {
    /* Made compatible with the screen rather than the memory DC, whose initial bitmap is 1 × 1
       monochrome and would give a monochrome bitmap. */
    bitmaps[i] = CreateCompatibleBitmap(screen, kPictures[i].width, kPictures[i].height);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmaps[i]);
    /* Green runs from 51 for i = 0 to 201 for i = 6, as in the GTK floor. */
    HBRUSH brush = CreateSolidBrush(RGB(51, 51 + 25 * i, 153)); /* the benchmark's probe colour */
    RECT all = {0, 0, kPictures[i].width, kPictures[i].height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    /* The DC gets its own bitmap back before it is deleted, so the picture's bitmap stays valid
       for painting. */
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  ReleaseDC(NULL, screen);

  WNDCLASSA window_class = {0};
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursor(NULL, IDC_ARROW);
  window_class.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  window_class.lpszClassName = "Floor";
  RegisterClassA(&window_class);
  /* AdjustWindowRect grows this by the frame and caption of WS_OVERLAPPEDWINDOW, so the client
     area that receives the pictures is exactly 800 × 653. */
  RECT frame = {0, 0, 800, 653};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window =
      CreateWindowA("Floor", "Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                    frame.right - frame.left, frame.bottom - frame.top, NULL, NULL, instance, NULL);
  ShowWindow(window, show);
  /* Sends the first WM_PAINT at once, before the loop starts. */
  UpdateWindow(window);
  MSG message;
  /* GetMessageA gives 0 for WM_QUIT and -1 on error; testing > 0 ends the loop on both. */
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
