#!/usr/bin/env python3
"""Runs the whole option chain of compare-peers in one libvips process (no bindings package needed:
libvips is called through ctypes). Every step is a lazy libvips operation; the pipeline is computed
once, when the result is written. usage: vips_chain.py IN.v OUT.v FW FH W H (files as compare-peers
makes them: sat.mat, grey.mat, sharpen.mat, emboss.mat, black8.v, white.v in the current folder)."""
import ctypes as C
import sys

vips = C.CDLL("libvips.so.42")
gobject = C.CDLL("libgobject-2.0.so.0")


class GValue(C.Structure):
    _fields_ = [("g_type", C.c_size_t), ("data", C.c_uint64 * 2)]


vips.vips_init.argtypes = [C.c_char_p]
vips.vips_image_new_from_file.restype = C.c_void_p
vips.vips_image_get_type.restype = C.c_size_t
vips.vips_operation_new.restype = C.c_void_p
vips.vips_operation_new.argtypes = [C.c_char_p]
vips.vips_object_set_argument_from_string.argtypes = [C.c_void_p, C.c_char_p, C.c_char_p]
vips.vips_cache_operation_buildp.argtypes = [C.POINTER(C.c_void_p)]
vips.vips_object_unref_outputs.argtypes = [C.c_void_p]
vips.vips_error_buffer.restype = C.c_char_p
vips.vips_image_get_width.argtypes = [C.c_void_p]
vips.vips_image_get_height.argtypes = [C.c_void_p]
gobject.g_value_init.argtypes = [C.POINTER(GValue), C.c_size_t]
gobject.g_value_set_object.argtypes = [C.POINTER(GValue), C.c_void_p]
gobject.g_value_dup_object.restype = C.c_void_p
gobject.g_value_dup_object.argtypes = [C.POINTER(GValue)]
gobject.g_value_unset.argtypes = [C.POINTER(GValue)]
gobject.g_object_set_property.argtypes = [C.c_void_p, C.c_char_p, C.POINTER(GValue)]
gobject.g_object_get_property.argtypes = [C.c_void_p, C.c_char_p, C.POINTER(GValue)]
gobject.g_object_unref.argtypes = [C.c_void_p]
vips.vips_image_copy_memory.restype = C.c_void_p
vips.vips_image_copy_memory.argtypes = [C.c_void_p]

if vips.vips_init(b"vips_chain") != 0:
    sys.exit("vips_chain: libvips does not start")
IMAGE = vips.vips_image_get_type()


def fail(what):
    sys.exit(f"vips_chain: {what}: {vips.vips_error_buffer().decode(errors='replace').strip()}")


def load(path):
    image = vips.vips_image_new_from_file(path.encode(), None)
    if not image:
        fail(path)
    return image


def materialise(image):
    """Computes an image that several branches read, as a libvips user would, so that the lazy
    pipeline does not compute it again for every branch."""
    out = vips.vips_image_copy_memory(image)
    if not out:
        fail("copy_memory")
    return out


def run(name, images, **values):
    """One operation: image arguments as objects, the others as the text the vips command takes."""
    op = C.c_void_p(vips.vips_operation_new(name.encode()))
    if not op.value:
        fail(name)
    for key, image in images.items():
        v = GValue()
        gobject.g_value_init(C.byref(v), IMAGE)
        gobject.g_value_set_object(C.byref(v), image)
        gobject.g_object_set_property(op, key.encode(), C.byref(v))
        gobject.g_value_unset(C.byref(v))
    for key, value in values.items():
        if vips.vips_object_set_argument_from_string(op, key.encode(), str(value).encode()) != 0:
            fail(f"{name} {key}")
    if vips.vips_cache_operation_buildp(C.byref(op)) != 0:
        fail(name)
    v = GValue()
    gobject.g_value_init(C.byref(v), IMAGE)
    gobject.g_object_get_property(op, b"out", C.byref(v))
    out = gobject.g_value_dup_object(C.byref(v))
    gobject.g_value_unset(C.byref(v))
    vips.vips_object_unref_outputs(op)
    gobject.g_object_unref(op)
    return out


def main():
    src, dst = sys.argv[1], sys.argv[2]
    fw, fh, w, h = (int(a) for a in sys.argv[3:7])
    x = load(src)
    x = run("linear", {"in": x}, a="0.84375", b="39.84375", uchar="true")
    x = run("linear", {"in": x}, a="1.1171875", b="-15", uchar="true")
    x = run("cast", {"in": run("recomb", {"in": x}, m="sat.mat")}, format="uchar")
    x = run("linear", {"in": x}, a="1 1 1", b="10 -10 20", uchar="true")
    x = run("rotate", {"in": x}, angle="45", interpolate="bilinear", background="255 255 255")
    x = run("flip", {"in": x}, direction="vertical")
    x = run("flip", {"in": x}, direction="horizontal")
    x = run("cast", {"in": run("conv", {"in": x}, mask="emboss.mat", precision="float")}, format="uchar")
    x = materialise(x)
    black, white = load("black8.v"), load("white.v")
    is_black = run("bandbool", {"in": run("relational_const", {"in": x}, relational="equal", c="0 0 0")}, boolean="and")
    is_white = run("bandbool", {"in": run("relational_const", {"in": x}, relational="equal", c="255 255 255")}, boolean="and")
    x = run("ifthenelse", {"cond": is_black, "in1": white, "in2": run("ifthenelse", {"cond": is_white, "in1": black, "in2": x})})
    x = materialise(x)
    is_black = run("bandbool", {"in": run("relational_const", {"in": x}, relational="equal", c="0 0 0")}, boolean="and")
    x = run("ifthenelse", {"cond": is_black, "in1": white, "in2": x})
    x = run("conv", {"in": x}, mask="sharpen.mat", precision="integer")
    x = run("cast", {"in": run("recomb", {"in": x}, m="grey.mat")}, format="uchar")
    x = run("invert", {"in": x})
    rw, rh = vips.vips_image_get_width(x), vips.vips_image_get_height(x)
    x = run("resize", {"in": x}, scale=str(fw / rw), vscale=str(fh / rh), kernel="linear")
    x = run("embed", {"in": x}, x="6", y="6", width=str(w), height=str(h), extend="background", background="255 0 0")
    if vips.vips_image_write_to_file(C.c_void_p(x), dst.encode(), None) != 0:
        fail(dst)


main()
