  ! ---- Helpers, written by hand in tools/bindgen/r717_helpers.f90 ----

contains

  ! The text of a zero-terminated buffer filled by getName, getVersion...
  function r717_string(buffer) result(text)
    character(kind=c_char), intent(in) :: buffer(:)
    character(len=:), allocatable :: text
    integer :: i, n
    n = size(buffer)
    do i = 1, size(buffer)
      if (buffer(i) == c_null_char) then
        n = i - 1
        exit
      end if
    end do
    allocate(character(len=n) :: text)
    do i = 1, n
      text(i:i) = buffer(i)
    end do
  end function r717_string

  ! The text of a static zero-terminated string the library returns.
  function r717_static_text(message) result(text)
    type(c_ptr), intent(in) :: message
    character(len=:), allocatable :: text
    interface
      function c_strlen(s) bind(C, name="strlen")
        import :: c_ptr, c_size_t
        type(c_ptr), value :: s
        integer(c_size_t) :: c_strlen
      end function c_strlen
    end interface
    character(kind=c_char), pointer :: chars(:)
    call c_f_pointer(message, chars, [c_strlen(message)])
    text = r717_string(chars)
  end function r717_static_text

  ! The meaning of an error code, from r717_error_message.
  function r717_error_text(code) result(text)
    integer(c_int), intent(in) :: code
    character(len=:), allocatable :: text
    text = r717_static_text(r717_error_message(code))
  end function r717_error_text

  ! Why this thread's latest refused r717_ call was refused (an unknown
  ! table set, pair or interpolation...), from r717_last_error.
  function r717_last_error_text() result(text)
    character(len=:), allocatable :: text
    text = r717_static_text(r717_last_error())
  end function r717_last_error_text
