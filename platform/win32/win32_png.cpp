// PNG pictures on Win32: read by the decoder both platforms share; written through
// the Windows Imaging Component from 32-bit BGRA with straight alpha, which is
// 0xAARRGGBB in memory. COM must already be initialised on the thread for writing
// (the product does so); without it that fails quietly.
#include <wincodec.h>

#include "platform/png_reader.h"
#include "platform/win32/com_ref.h"
#include "platform/win32/win32_platform.h"

namespace kxua::win32 {

std::optional<platform::Bitmap> Win32Platform::DecodePng(const std::uint8_t* data,
                                                         std::size_t size) {
  return platform::ReadPng(data, size, kLargestSide);
}

std::vector<std::uint8_t> Win32Platform::EncodePng(const platform::Bitmap& bitmap) {
  if (!Encodable(bitmap)) return {};
  ComRef<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, factory.ReceiveVoid())))
    return {};
  ComRef<IStream> stream;  // grows in memory the system allocates
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()))) return {};
  ComRef<IWICBitmapEncoder> encoder;
  if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Receive())) ||
      FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)))
    return {};
  ComRef<IWICBitmapFrameEncode> frame;
  ComRef<IPropertyBag2> options;
  if (FAILED(encoder->CreateNewFrame(frame.Receive(), options.Receive())) ||
      FAILED(frame->Initialize(options.Get())))
    return {};
  const UINT width = static_cast<UINT>(bitmap.width), height = static_cast<UINT>(bitmap.height);
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // The encoder may offer another format than the one asked for; ours is then not
  // what it would read.
  if (FAILED(frame->SetSize(width, height)) || FAILED(frame->SetPixelFormat(&format)) ||
      !IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA))
    return {};
  auto* pixels = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  if (FAILED(frame->WritePixels(height, width * 4, width * height * 4, pixels)) ||
      FAILED(frame->Commit()) || FAILED(encoder->Commit()))
    return {};

  STATSTG status{};
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart > 0x7FFFFFFF)
    return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(status.cbSize.QuadPart));
  const LARGE_INTEGER start{};
  ULONG read = 0;
  if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
      FAILED(stream->Read(out.data(), static_cast<ULONG>(out.size()), &read)) ||
      read != out.size())
    return {};
  return out;
}

}  // namespace kxua::win32
