/* The built-in font, linked in from the font file named at configure time. */
    .section .rodata
    .global vm_builtin_font
    .global vm_builtin_font_end
    .balign 16
vm_builtin_font:
    .incbin BUILTIN_FONT_FILE
vm_builtin_font_end:
    .byte 0
    .section .note.GNU-stack,"",@progbits
