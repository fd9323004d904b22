! The table of states of equality_c.c, through the r717 module: both print
! the same lines (a label, the bit patterns of the doubles in hex, the
! codes), which the test compares.
program equality_f
  use r717
  implicit none
  integer, parameter :: np = 4, nx = 5, ncodes = 8
  real(c_double), parameter :: pressures(np) = [2.0e5_c_double, 1.0e6_c_double, &
                                                4.0e6_c_double, 1.5e7_c_double]
  real(c_double), parameter :: qualities(nx) = [-0.5_c_double, 0.0_c_double, 0.35_c_double, &
                                                1.0_c_double, 1.6_c_double]
  integer(c_int), parameter :: codes(ncodes) = [0, 302, 303, 405, 406, 407, 501, 12345]
  character(kind=c_char) :: name(14), version(200, 7)
  real(c_double) :: celsius, constants(4)
  integer :: bilinear, i, j

  call InitialDll()
  call InitialDll2()
  do bilinear = 1, 0, -1
    Use_bilinear = bilinear == 1
    do i = 1, np
      do j = 1, nx
        call state(pressures(i), qualities(j))
      end do
    end do
    if (bilinear == 1) then
      call batch(R717_BILINEAR)
    else
      call batch(R717_BICUBIC)
    end if
  end do
  Use_bilinear = .true.
  call other_set()

  celsius = 20.0_c_double
  constants = [pc(), Tc(), MolarMass(), C_to_F(celsius)]
  call put('constants', constants, getRefComNum())

  call getName(name)
  write(*, '(a, 1x, a)') 'name', r717_string(name)
  call getVersion(version(:, 1), version(:, 2), version(:, 3), version(:, 4), version(:, 5), &
                  version(:, 6), version(:, 7))
  do i = 1, 7
    write(*, '(a, 1x, i0, 1x, a)') 'version', i, r717_string(version(:, i))
  end do
  do i = 1, ncodes
    write(*, '(a, 1x, i0, 1x, a)') 'code', codes(i), r717_error_text(codes(i))
  end do
  call ReleaseDll2()
  call ReleaseDll()

contains

  subroutine put(label, v, err)
    character(*), intent(in) :: label
    real(c_double), intent(in) :: v(:)
    integer(c_int), intent(in) :: err
    integer :: k
    write(*, '(a)', advance='no') label
    do k = 1, size(v)
      write(*, '(1x, z16.16)', advance='no') transfer(v(k), 0_c_int64_t)
    end do
    write(*, '(1x, i0)') err
  end subroutine put

  subroutine state(p, x)
    real(c_double), intent(in) :: p, x
    real(c_double) :: v(18), h, pp, xx, hh, ph(3), T, vol, TT, vv
    real(c_double) :: dp = 1.0e3_c_double, dx = 0.01_c_double, dTsh = 5.0_c_double
    real(c_double) :: zero = 0.0_c_double
    integer(c_int) :: err

    v(1) = T_px(p, x)
    v(2) = h_px(p, x)
    v(3) = rho_px(p, x)
    v(4) = s_px(p, x)
    v(5) = Cp_px(p, x)
    v(6) = mu_px(p, x)
    v(7) = lambda_px(p, x)
    v(8) = sigma_px(p, x)
    v(9) = dhdp_px(p, x)
    v(10) = dh_px(p, x, dp, dx)
    v(11) = dTglide_p(p, zero)
    call put('values_px', v(1:11), 0)

    err = 0
    call computeGenValues_px(p, x, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), &
                             v(10), v(11), v(12), err)
    call put('gen_px', v(1:12), err)
    T = v(1)
    vol = 1.0_c_double / v(4)

    ! (p, h) of that record: the values, then the record solved from them.
    h = v(3)
    ph = [T_ph(p, h), x_ph(p, h), rho_ph(p, h)]
    call put('values_ph', ph, 0)
    pp = p
    xx = 0.0_c_double
    hh = h
    err = 0
    call computeGenValues_ph(pp, xx, v(1), v(2), hh, v(3), v(4), v(5), v(6), v(7), v(8), &
                             v(9), v(10), v(11), err)
    v(12) = pp
    v(13) = xx
    call put('gen_ph', v(1:13), err)

    ! Superheat given: dTsh is an input after the record.
    pp = p
    err = 0
    call computeGenValues_pdTsh(pp, xx, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), &
                                v(9), v(10), v(11), v(12), dTsh, err)
    v(13) = pp
    v(14) = xx
    call put('gen_pdTsh', v(1:14), err)

    ! (T, v) of the (p, x) record: v in the place of rho.
    TT = T
    vv = vol
    err = 0
    call computeGenValues_Tv(pp, xx, TT, v(1), v(2), vv, v(3), v(4), v(5), v(6), v(7), &
                             v(8), v(9), v(10), err)
    v(11:14) = [pp, xx, TT, vv]
    call put('gen_Tv', v(1:14), err)

    ! No superheat at the quality: inside the two-phase band any pressure fits.
    xx = x
    err = 0
    call computeGenValues_dTshx2(pp, xx, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), &
                                 v(9), v(10), v(11), zero, err)
    v(12:13) = [pp, xx]
    call put('gen_dTshx2', v(1:13), err)

    err = 0
    call computeSatValues_px(p, x, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), &
                             v(10), v(11), v(12), v(13), v(14), v(15), err)
    call put('sat_px', v(1:15), err)

    err = 0
    call computeGenValuesPipev2_px(p, x, v(1), v(2), v(3), v(4), v(5), v(6), err)
    call put('pipe_px', v(1:6), err)
  end subroutine state

  subroutine states_of(a, b)
    real(c_double), intent(out) :: a(np * nx), b(np * nx)
    integer :: i, j
    do i = 1, np
      do j = 1, nx
        a((i - 1) * nx + j) = pressures(i)
        b((i - 1) * nx + j) = qualities(j)
      end do
    end do
  end subroutine states_of

  subroutine put_gen(label, records, states)
    character(*), intent(in) :: label
    type(r717_gen_record), intent(in) :: records(np * nx)
    integer(c_int), intent(in) :: states(np * nx)
    integer :: k
    do k = 1, np * nx
      associate (r => records(k))
        call put(label, [r%p, r%x, r%T, r%Ts, r%v, r%h, r%s, r%Cp, r%mu, r%lambda, &
                         r%CpCv, r%n_is, r%c, r%dTglide], states(k))
      end associate
    end do
  end subroutine put_gen

  ! The second table set through an object of it, and a refused set.
  subroutine other_set()
    real(c_double) :: a(np * nx), b(np * nx)
    type(r717_gen_record) :: records(np * nx)
    integer(c_int) :: states(np * nx), result
    type(c_ptr) :: gao
    call states_of(a, b)
    gao = r717_create(R717_GAO2023)
    result = r717_gen_values_of(gao, R717_PAIR_PX, int(np * nx, c_size_t), a, b, records, &
                                states, R717_BILINEAR)
    if (result == 0) call put_gen('set_gen', records, states)
    write(*, '(a, 1x, i0, 1x, i0)') 'set_result', result, r717_table_set_of(gao)
    call r717_destroy(gao)
    gao = r717_create(7_c_int)
    write(*, '(a, 1x, i0, 1x, a)') 'refused', merge(1, 0, .not. c_associated(gao)), &
      r717_last_error_text()
  end subroutine other_set

  subroutine batch(interpolation)
    integer(c_int), intent(in) :: interpolation
    real(c_double) :: a(np * nx), b(np * nx)
    type(r717_gen_record) :: records(np * nx)
    type(r717_sat_record) :: saturation(np * nx)
    integer(c_int) :: states(np * nx), result
    integer :: k
    call states_of(a, b)
    result = r717_gen_values(R717_PAIR_PX, int(np * nx, c_size_t), a, b, records, states, &
                             interpolation)
    call put_gen('batch_gen', records, states)
    write(*, '(a, 1x, i0)') 'batch_result', result
    result = r717_sat_values(R717_PAIR_PX, int(np * nx, c_size_t), a, b, saturation, states, &
                             interpolation)
    do k = 1, np * nx
      associate (r => saturation(k))
        call put('batch_sat', [r%vsl, r%vsv, r%hsl, r%hsv, r%ssl, r%ssv, r%Cpsl, r%Cpsv, &
                               r%musl, r%musv, r%lambdasl, r%lambdasv, r%sigma, r%csl, &
                               r%csv], states(k))
      end associate
    end do
    write(*, '(a, 1x, i0)') 'batch_result', result
  end subroutine batch
end program equality_f
