-- Study plan: one row per practice chapter, in the chapters' order, then the last-week plan;
-- wy is the page shown in the template qm.html.
-- A finished chapter carries "|已完成|" after its title; the shipped plan starts unfinished.
INSERT INTO xxjh (id, list, wy) VALUES (1, '第1章 Internet基础与接入',
'<h1>第1章　Internet基础与接入<small>学习目标：了解 Internet 的基本概念，会建立和设置网络连接　·　建议用时 45 分钟</small></h1>
<p class="lead">上网之前，计算机要先“接入”Internet。这一章认识网络连接，学会用向导建立宽带连接，并按要求设置 TCP/IP 属性。</p>
<h2>一、几个基本概念</h2>
<table>
<tr><th style="width:22%">概念</th><th>说明</th></tr>
<tr><td>IP 地址</td><td>网络中每台计算机的编号，例如 <code>192.168.1.20</code>，由四段 0～255 的数字组成。</td></tr>
<tr><td>子网掩码</td><td>与 IP 地址一起说明计算机所在的网段，家庭和办公室常用 <code>255.255.255.0</code>。</td></tr>
<tr><td>默认网关</td><td>把本网段的数据转发到其他网络的设备（通常是路由器）的地址。</td></tr>
<tr><td>DNS 服务器</td><td>把域名（如 <code>www.orvanta.cn</code>）翻译成 IP 地址的服务器。</td></tr>
</table>
<h2>二、常见的接入方式</h2>
<ul>
<li><strong>宽带（ADSL/光纤）拨号：</strong>用运营商提供的用户名和密码建立“宽带连接”。</li>
<li><strong>局域网接入：</strong>通过单位或学校的局域网上网，按要求填写 IP 地址或自动获得。</li>
<li><strong>无线接入：</strong>连接无线网络，输入网络密钥。</li>
</ul>
<h2>三、用向导建立宽带连接</h2>
<ol class="steps">
<li>打开 <span class="menu">网络连接</span> 窗口，单击“创建一个新的连接”，启动“新建连接向导”。</li>
<li>选择“连接到 Internet”，再选择“手动设置我的连接”和“用要求用户名和密码的宽带连接来连接”。</li>
<li>输入连接名称（ISP 名称），再输入用户名和密码，按向导提示完成。</li>
</ol>
<h2>四、设置 TCP/IP 属性</h2>
<ol class="steps">
<li>在“网络连接”中右击“本地连接”，选择 <span class="menu">属性</span>。</li>
<li>在列表中选中“Internet 协议 (TCP/IP)”，单击“属性”。</li>
<li>选择“使用下面的 IP 地址”，按题目填写 IP 地址、子网掩码、默认网关；选择“使用下面的 DNS 服务器地址”，填写首选和备用 DNS 服务器。</li>
<li>单击“确定”关闭“Internet 协议 (TCP/IP) 属性”，再单击“确定”关闭“本地连接 属性”，设置才会保存。</li>
</ol>
<div class="tip"><span class="box-title">小窍门</span>查看连接是否正常，可以双击“本地连接”打开“状态”对话框，看已发送和已接收的数据包。</div>
<div class="warn"><span class="box-title">考试提醒</span>IP 地址、子网掩码等在各自的框中完整输入，例如 <code>192.168.1.20</code>，用半角的点分隔；题目没有要求的项目保持原样，不要随意改动。题目要求“打开状态对话框，通过其中的‘属性’按钮”设置或“在该对话框中禁用”时，要在“状态”对话框中操作，用右键菜单做同样的设置不得分。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (2, '第2章 浏览器的基本操作',
'<h1>第2章　浏览器的基本操作<small>学习目标：认识浏览器窗口，学会打开、浏览和刷新网页　·　建议用时 40 分钟</small></h1>
<p class="lead">浏览器是上网的“窗口”。考试中的大部分题目都从浏览器开始，先把它的每个部分认清楚，后面的操作就会得心应手。</p>
<figure><svg viewBox="0 0 640 300" width="600" xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="13">
<rect x="20" y="10" width="460" height="270" rx="8" fill="#fff" stroke="#1d4e89" stroke-width="2"/>
<rect x="20" y="10" width="460" height="28" rx="8" fill="#1d4e89"/><rect x="20" y="30" width="460" height="8" fill="#1d4e89"/>
<text x="34" y="29" fill="#fff">标题栏：显示当前网页的标题</text>
<rect x="20" y="38" width="460" height="22" fill="#eef4fc"/>
<text x="32" y="54" fill="#23303f">文件  编辑  查看  收藏  工具  帮助</text>
<rect x="20" y="60" width="460" height="30" fill="#f6f9fd" stroke="#d5e2f1"/>
<circle cx="38" cy="75" r="9" fill="#a6caf0"/><path d="M41 70 L35 75 L41 80" stroke="#1d4e89" stroke-width="2" fill="none"/>
<circle cx="62" cy="75" r="9" fill="#a6caf0"/><path d="M59 70 L65 75 L59 80" stroke="#1d4e89" stroke-width="2" fill="none"/>
<rect x="82" y="66" width="300" height="18" rx="4" fill="#fff" stroke="#8fb3dc"/>
<text x="90" y="80" fill="#56657a">http://www.example.com/index.html</text>
<rect x="390" y="66" width="32" height="18" rx="4" fill="#1d4e89"/><text x="396" y="80" fill="#fff">转到</text>
<rect x="36" y="102" width="428" height="150" fill="#fdfdfd" stroke="#e1eaf5"/>
<rect x="52" y="116" width="180" height="14" fill="#d5e2f1"/><rect x="52" y="140" width="390" height="8" fill="#eef2f6"/>
<rect x="52" y="156" width="360" height="8" fill="#eef2f6"/><rect x="52" y="172" width="380" height="8" fill="#eef2f6"/>
<text x="52" y="206" fill="#1d4e89" text-decoration="underline">超链接：指针变成手形，单击即可跳转</text>
<rect x="20" y="256" width="460" height="24" fill="#eef4fc"/><text x="32" y="273" fill="#56657a">完毕　　　　　　　　　　　　　　　Internet</text>
<g stroke="#e8893a" stroke-width="1.5" fill="none"><path d="M480 24 H520"/><path d="M480 49 H520"/><path d="M424 75 H520"/><path d="M464 180 H520"/><path d="M480 268 H520"/></g>
<g fill="#23303f"><text x="526" y="28">标题栏</text><text x="526" y="53">菜单栏</text><text x="526" y="79">地址栏</text><text x="526" y="184">网页显示区</text><text x="526" y="272">状态栏</text></g>
</svg><figcaption>图 1　浏览器窗口的组成</figcaption></figure>
<h2>一、窗口的组成</h2>
<table>
<tr><th style="width:22%">部分</th><th>作用</th></tr>
<tr><td>标题栏</td><td>显示当前网页的标题；在“手把手教学”中，标题栏右端还有“演示”按钮。</td></tr>
<tr><td>菜单栏</td><td>“文件”“编辑”“查看”“收藏”“工具”“帮助”六个菜单，几乎所有功能都能在这里找到。</td></tr>
<tr><td>工具栏</td><td>“后退”“前进”“停止”“刷新”“主页”“搜索”“收藏夹”“历史”“打印”等常用按钮。</td></tr>
<tr><td>地址栏</td><td>输入或显示网址（URL），按 <kbd>Enter</kbd> 或单击“转到”打开网页。</td></tr>
<tr><td>网页显示区</td><td>显示网页内容；指针移到超链接上会变成手形。</td></tr>
<tr><td>状态栏</td><td>网页打开后显示“完毕”，指针指向链接时显示链接的地址。</td></tr>
</table>

<h2>二、打开网页的三种方法</h2>
<ol class="steps">
<li><strong>地址栏输入：</strong>单击地址栏，输入网址，例如 <code>http://www.edu.cn</code>，按 <kbd>Enter</kbd>。</li>
<li><strong>“文件”菜单：</strong>选择 <span class="menu">文件 → 打开</span>，在对话框中输入网址后单击“确定”。</li>
<li><strong>单击超链接：</strong>在网页上单击带下划线的文字或图片，即可跳转到链接指向的网页。</li>
</ol>
<div class="tip"><span class="box-title">小窍门</span>输入网址时可以省略 <code>http://</code>，浏览器会自动补上。</div>
<div class="warn"><span class="box-title">注意方法</span>题目写明了用哪种方法打开网页时（例如“在地址栏中输入……并按回车键”“单击‘转到’按钮”“使用‘文件’菜单中的‘打开’命令”“单击……链接”“利用历史记录”“通过收藏夹”），要用这种方法打开，用别的方法打开同一个网页不得分。</div>

<h2>三、浏览时常用的按钮</h2>
<table>
<tr><th>按钮</th><th>菜单</th><th>说明</th></tr>
<tr><td>后退</td><td><span class="menu">查看 → 转到 → 后退</span></td><td>回到上一个浏览过的网页</td></tr>
<tr><td>前进</td><td><span class="menu">查看 → 转到 → 前进</span></td><td>后退之后，再回到后一个网页</td></tr>
<tr><td>停止</td><td><span class="menu">查看 → 停止</span></td><td>网页打开太慢时停止下载</td></tr>
<tr><td>刷新</td><td><span class="menu">查看 → 刷新</span></td><td>重新下载当前网页，看到最新内容</td></tr>
<tr><td>主页</td><td><span class="menu">查看 → 转到 → 主页</span></td><td>打开设置好的主页</td></tr>
</table>
<p>题目中的“使用‘后退’按钮”指工具栏上的按钮，“使用‘查看’菜单中‘转到’下的‘后退’命令”指菜单命令，两种说法要分清：用错了方法，这道题不得分。</p>

<h2>四、网址的组成</h2>
<p>以 <code>http://www.example.com.cn/news/index.html</code> 为例：</p>
<ul>
<li><code>http://</code>：协议，表示用超文本传输协议访问；</li>
<li><code>www.example.com.cn</code>：域名，即网站所在的服务器；</li>
<li><code>/news/index.html</code>：网页文件在服务器上的路径和文件名。</li>
</ul>
<div class="note">域名从右往左，级别由高到低：<code>.cn</code> 表示中国，<code>.com</code> 表示商业机构，<code>.edu</code> 表示教育机构，<code>.gov</code> 表示政府部门，<code>.org</code> 表示非营利组织。</div>

<h2>五、浏览器栏</h2>
<p>单击工具栏上的“搜索”“收藏夹”“历史”按钮，或选择 <span class="menu">查看 → 浏览器栏</span>，窗口左侧会出现相应的窗格；再单击一次同一个按钮即可关闭。</p>
<div class="warn"><span class="box-title">考试提醒</span>题目没有指定方法时，用哪种方法打开网页都可以；指定了方法的，就用这种方法。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (3, '第3章 浏览器的设置',
'<h1>第3章　浏览器的设置<small>学习目标：掌握“Internet 选项”中最常考的设置　·　建议用时 60 分钟</small></h1>
<p class="lead">“Internet 选项”是浏览器设置的总入口。考试题里常说的“将主页设置为……”“将历史记录保存 N 天”，都在这里完成。</p>

<h2>一、打开“Internet 选项”</h2>
<ol class="steps">
<li>在浏览器中单击菜单 <span class="menu">工具 → Internet 选项</span>。</li>
<li>对话框顶部有“常规”“安全”“隐私”“内容”“连接”“程序”“高级”七个选项卡，单击即可切换。</li>
<li>改完设置后单击“确定”保存并关闭；只想保存不关闭时单击“应用”。</li>
</ol>
<div class="warn"><span class="box-title">最容易丢分的地方</span>改完设置后忘记单击“确定”或“应用”，直接关闭对话框，设置不会生效，题目判为未完成。</div>

<h2>二、“常规”选项卡</h2>
<h3>1. 设置主页</h3>
<ul>
<li><strong>使用指定网址：</strong>在“地址”框中输入网址，例如 <code>http://www.edu.cn</code>。</li>
<li><strong>使用当前页：</strong>先打开要设为主页的网页，再单击“使用当前页”。</li>
<li><strong>使用默认页</strong> / <strong>使用空白页</strong>：空白页的地址是 <code>about:blank</code>。</li>
</ul>
<p>题目要求“使用‘使用当前页’按钮”或“使用‘使用默认页’按钮”时，要单击这个按钮；自己在“地址”框中输入同样的网址不得分。</p>
<h3>2. 临时文件</h3>
<p>浏览过的网页会暂存在“Internet 临时文件”中，下次打开更快。单击“删除文件”可以清除它们，单击“设置”可以调整占用的磁盘空间。</p>
<h3>3. 历史记录</h3>
<p>“网页保存在历史记录中的天数”决定浏览记录保留多久，例如题目要求“保存 15 天”，就把数字改为 <code>15</code>。单击“清除历史记录”可立即清空。</p>

<table>
<caption>常规选项卡速查</caption>
<tr><th>题目说法</th><th>操作位置</th></tr>
<tr><td>将主页设为某网址</td><td>常规 → 主页 → 地址</td></tr>
<tr><td>主页设为空白页</td><td>常规 → 使用空白页</td></tr>
<tr><td>删除临时文件</td><td>常规 → Internet 临时文件 → 删除文件</td></tr>
<tr><td>历史记录保存 N 天</td><td>常规 → 历史记录 → 天数</td></tr>
<tr><td>清除历史记录</td><td>常规 → 清除历史记录</td></tr>
</table>

<h2>三、“安全”与“隐私”选项卡</h2>
<p>“安全”选项卡把网站分为 Internet、本地 Intranet、受信任的站点、受限制的站点四个区域，每个区域可以拖动滑块设置“高”“中”“中低”“低”四个安全级别。把常用的网站加入“受信任的站点”，把可疑网站加入“受限制的站点”。</p>
<p>“隐私”选项卡控制 Cookie 的处理方式，滑块越高，阻止的 Cookie 越多。</p>
<div class="note">安全区域、自定义级别、隐私与 Cookie、分级审查、证书和自动完成的练习题集中在“第12章 网络安全与网上生活”，学完本章后接着练习。</div>

<h2>四、“连接”与“高级”选项卡</h2>
<ul>
<li><strong>连接：</strong>勾选“为 LAN 使用代理服务器”，填写代理服务器的地址和端口。</li>
<li><strong>高级：</strong>例如取消“在网页中播放声音”“显示图片”，可以让网页打开得更快。</li>
</ul>
<div class="tip"><span class="box-title">记忆口诀</span>主页临时历史在“常规”，级别区域在“安全”，Cookie 在“隐私”，代理服务器在“连接”，声音图片在“高级”。</div>

<h2>五、让网页显示得更舒服</h2>
<p>菜单 <span class="menu">查看 → 文字大小</span> 可以放大或缩小网页文字；<span class="menu">查看 → 状态栏</span> 可以显示或隐藏窗口底部的状态栏。</p>');
INSERT INTO xxjh (id, list, wy) VALUES (4, '第4章 收藏夹与历史记录',
'<h1>第4章　收藏夹与历史记录<small>学习目标：添加、整理收藏，使用历史记录找回网页　·　建议用时 45 分钟</small></h1>
<p class="lead">收藏夹像一本“网址通讯录”，历史记录像一本“浏览日记”。前者需要自己记，后者由浏览器自动记。</p>

<h2>一、把网页加入收藏夹</h2>
<ol class="steps">
<li>打开要收藏的网页。</li>
<li>单击菜单 <span class="menu">收藏 → 添加到收藏夹</span>。</li>
<li>在“名称”框中可以修改收藏的名字，例如改为“中国教育网”。</li>
<li>需要放进某个文件夹时，在“创建到”列表中选中文件夹；也可以单击“新建文件夹”先建一个。</li>
<li>单击“确定”。</li>
</ol>

<h2>二、整理收藏夹</h2>
<p>单击 <span class="menu">收藏 → 整理收藏夹</span>，在对话框中可以：</p>
<div class="cols">
<div class="card"><h4>创建文件夹</h4>把同类网站归在一起，例如“学习”“新闻”“购物”。</div>
<div class="card"><h4>重命名</h4>给收藏换一个更好记的名字。</div>
<div class="card"><h4>移至文件夹</h4>把收藏移动到指定的文件夹中。</div>
<div class="card"><h4>删除</h4>删除不再需要的收藏。</div>
</div>
<div class="tip">题目写明“通过‘整理收藏夹’创建文件夹”时，要在“整理收藏夹”对话框中单击“创建文件夹”；在“添加到收藏夹”对话框中用“新建文件夹”建的文件夹不得分。“收藏”菜单中的“添加到收藏夹”也可以用快捷键 <kbd>Ctrl</kbd> + <kbd>D</kbd>，题目写明用快捷键时就按快捷键。</div>

<h2>三、导入和导出收藏夹</h2>
<p>换电脑前可以把收藏夹“导出”成一个文件保存起来，到新电脑上再“导入”。操作入口是 <span class="menu">文件 → 导入和导出</span>，按照向导一步一步选择“导出收藏夹”及保存位置即可。</p>

<h2>四、使用历史记录</h2>
<ol class="steps">
<li>单击工具栏上的“历史”按钮，或选择 <span class="menu">查看 → 浏览器栏 → 历史记录</span>，窗口左侧出现历史记录栏。</li>
<li>在历史记录栏上方的“查看”列表中，可以选择“按日期”“按站点”“按访问次数”“按今天的访问顺序”排列。</li>
<li>单击列表中的网页名称即可重新打开它。</li>
<li>在某一条记录上单击右键选择“删除”，可以只删除这一条。</li>
</ol>
<table>
<tr><th>菜单</th><th>作用</th></tr>
<tr><td><span class="menu">查看 → 浏览器栏 → 收藏夹</span></td><td>打开收藏夹栏</td></tr>
<tr><td><span class="menu">查看 → 浏览器栏 → 历史记录</span></td><td>打开历史记录栏</td></tr>
<tr><td><span class="menu">收藏 → 添加到收藏夹</span></td><td>收藏当前网页</td></tr>
</table>
<div class="warn"><span class="box-title">注意区分</span>“历史记录保存天数”和“清除历史记录”在 <span class="menu">工具 → Internet 选项 → 常规</span> 中设置，而不是在历史记录栏里。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (5, '第5章 信息搜索',
'<h1>第5章　信息搜索<small>学习目标：会用搜索引擎快速、准确地找到信息　·　建议用时 45 分钟</small></h1>
<p class="lead">网上的信息浩如烟海，搜索的本领决定了找到答案的速度。关键在于选好关键词。</p>

<h2>一、搜索引擎的两种类型</h2>
<table>
<tr><th>类型</th><th>特点</th><th>适合</th></tr>
<tr><td>全文搜索引擎</td><td>输入关键词，在海量网页中查找包含它的页面</td><td>目标明确、能说出关键词的问题</td></tr>
<tr><td>目录索引（分类目录）</td><td>按“教育”“新闻”“体育”等类别逐级查找</td><td>只知道大致方向，想浏览某类网站</td></tr>
</table>

<h2>二、基本搜索步骤</h2>
<ol class="steps">
<li>单击工具栏上的“搜索”按钮，窗口左侧出现搜索栏。</li>
<li>在搜索栏中输入关键词，例如 <code>计算机 等级考试 报名时间</code>，并选择搜索类别（网页、图片或新闻）。</li>
<li>单击“搜索”按钮或按 <kbd>Enter</kbd>。</li>
<li>浏览结果列表，单击标题打开网页；一页看不完可以翻到下一页。</li>
</ol>
<p>也可以直接在地址栏中输入关键词并按 <kbd>Enter</kbd> 进行搜索。分类目录在寻知搜索主页的“分类目录”链接中，单击类别名称逐级打开。题目写明了搜索或打开的方法（例如“在地址栏中直接输入关键词”“利用分类目录”）时，要用这种方法。</p>

<h2>三、让结果更准确的技巧</h2>
<table>
<tr><th>写法</th><th>含义</th><th>示例</th></tr>
<tr><td>空格</td><td>同时包含几个词</td><td><code>长城 门票</code></td></tr>
<tr><td>减号 -</td><td>排除某个词（减号前留空格）</td><td><code>苹果 -手机</code></td></tr>
<tr><td>双引号 ""</td><td>把词组当作整体，不拆开</td><td><code>"网络安全法"</code></td></tr>
<tr><td>site:</td><td>只在某个网站内搜索</td><td><code>招生 site:edu.cn</code></td></tr>
<tr><td>filetype:</td><td>只找某种类型的文件</td><td><code>教学计划 filetype:doc</code></td></tr>
</table>
<div class="tip"><span class="box-title">选关键词的诀窍</span>用名词，不用整句话；从具体到一般，结果太多就再加一个词，结果太少就去掉一个词。</div>

<h2>四、在网页中查找文字</h2>
<p>打开的网页很长时，单击 <span class="menu">编辑 → 查找（在当前页）</span>，输入要找的文字，单击“查找下一个”，浏览器会逐个标出。</p>
<div class="note">搜索到的资料要注意核对来源，优先采用政府、学校和正规机构网站发布的信息。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (6, '第6章 网页的保存与打印',
'<h1>第6章　网页的保存与打印<small>学习目标：按要求保存网页、图片和文字，并能打印网页　·　建议用时 50 分钟</small></h1>
<p class="lead">考试题目常常指定保存的位置、文件名和“保存类型”，三样都对才算完成。</p>

<h2>一、保存整个网页</h2>
<ol class="steps">
<li>打开要保存的网页，单击 <span class="menu">文件 → 另存为</span>。</li>
<li>在“保存在”中选择题目要求的文件夹（通常是“考生文件夹”）。</li>
<li>在“文件名”框中输入文件名。</li>
<li>在“保存类型”中选择合适的类型（见下表），单击“保存”。</li>
</ol>
<table>
<tr><th>保存类型</th><th>结果</th></tr>
<tr><td>网页，全部 (*.htm;*.html)</td><td>一个网页文件和一个同名的“_files”文件夹（存放图片等）</td></tr>
<tr><td>Web 档案，单一文件 (*.mht)</td><td>所有内容打包成一个文件，便于传送</td></tr>
<tr><td>网页，仅 HTML (*.htm;*.html)</td><td>只保存网页文字和结构，不保存图片</td></tr>
<tr><td>文本文件 (*.txt)</td><td>只保存网页上的文字</td></tr>
</table>
<div class="warn"><span class="box-title">看清题目</span>“保存为文本文件”要改保存类型，不能只把文件名改成 <code>.txt</code>。</div>

<h2>二、保存网页上的图片</h2>
<ol class="steps">
<li>在图片上单击右键，选择“图片另存为”。</li>
<li>选择保存位置，输入文件名，按题目选择保存类型（JPEG 或位图）。</li>
<li>单击“保存”。</li>
</ol>

<h2>三、保存链接指向的文件</h2>
<p>在超链接上单击右键，选择“目标另存为”，可以不打开网页，直接把链接指向的网页或文件保存下来。题目要求用“目标另存为”时，先打开链接再另存为、或单击下载链接后在“文件下载”对话框中保存，都不得分。</p>

<h2>四、保存部分文字</h2>
<ol class="steps">
<li>选定文字：用鼠标拖动选中，或选择 <span class="menu">编辑 → 全选</span>，或在网页上单击右键选择“全选”。</li>
<li>复制到剪贴板：选择 <span class="menu">编辑 → 复制</span>，或单击右键选择“复制”，或按 <kbd>Ctrl</kbd> + <kbd>C</kbd>。</li>
</ol>
<p>题目写明“使用‘编辑’菜单”或“使用右键菜单”时，选定和复制都要用这个菜单。</p>

<h2>五、打印网页</h2>
<ul>
<li><span class="menu">文件 → 页面设置</span>：纸张大小、方向（纵向/横向）、页边距、页眉页脚。</li>
<li><span class="menu">文件 → 打印预览</span>：先看效果，避免浪费纸张。</li>
<li><span class="menu">文件 → 打印</span>（<kbd>Ctrl</kbd> + <kbd>P</kbd>）：选择打印机、页码范围和份数。工具栏上的“打印”按钮也打开同一个“打印”对话框。</li>
</ul>
<div class="tip">打印预览窗口上方有“打印”和“页面设置”按钮。题目写明“在打印预览中打开页面设置”“在打印预览窗口中打印”“使用工具栏上的‘打印’按钮”或“使用快捷键 <kbd>Ctrl</kbd> + <kbd>P</kbd>”时，要从这里操作，用 <span class="menu">文件</span> 菜单做同样的设置或打印不得分。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (7, '第7章 文件下载与FTP',
'<h1>第7章　文件下载与FTP<small>学习目标：会从网上下载文件，会用 FTP 上传和下载　·　建议用时 45 分钟</small></h1>
<p class="lead">把文件从网上取回到自己的电脑叫“下载”，把文件从自己的电脑送到网上叫“上传”。</p>
<figure><svg viewBox="0 0 600 150" width="560" xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="13">
<defs><marker id="a2" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto"><path d="M0 0 L10 5 L0 10 z" fill="#1d4e89"/></marker>
<marker id="a3" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto"><path d="M0 0 L10 5 L0 10 z" fill="#e8893a"/></marker></defs>
<rect x="20" y="30" width="150" height="90" rx="10" fill="#eef4fc" stroke="#1d4e89"/>
<rect x="55" y="48" width="80" height="46" rx="4" fill="#fff" stroke="#1d4e89"/><rect x="85" y="94" width="20" height="10" fill="#1d4e89"/>
<text x="95" y="116" text-anchor="middle" fill="#1d4e89" font-weight="bold">本地计算机</text>
<rect x="430" y="20" width="150" height="110" rx="10" fill="#fff" stroke="#8fb3dc"/>
<rect x="470" y="34" width="70" height="18" rx="3" fill="#d5e2f1"/><rect x="470" y="58" width="70" height="18" rx="3" fill="#d5e2f1"/><rect x="470" y="82" width="70" height="18" rx="3" fill="#d5e2f1"/>
<text x="505" y="120" text-anchor="middle" fill="#23303f" font-weight="bold">FTP 服务器</text>
<path d="M175 60 H424" stroke="#e8893a" stroke-width="2.5" marker-end="url(#a3)"/>
<path d="M424 92 H175" stroke="#1d4e89" stroke-width="2.5" marker-end="url(#a2)"/>
<text x="300" y="52" text-anchor="middle" fill="#b35f16">上传（Upload）</text>
<text x="300" y="112" text-anchor="middle" fill="#1d4e89">下载（Download）</text>
</svg><figcaption>图 3　上传与下载</figcaption></figure>
<h2>一、从网页下载文件</h2>
<ol class="steps">
<li>单击网页上的下载链接，出现“文件下载”对话框。</li>
<li>单击“保存”（单击“打开”只打开文件，不保存）。</li>
<li>在“另存为”对话框中选择保存位置，确认文件名，单击“保存”。</li>
<li>下载完成后，单击“打开文件夹”即可找到文件。</li>
</ol>
<div class="tip">下载链接是图片或文字都可以；也可以在链接上单击右键，选择“目标另存为”。</div>
<p><span class="menu">工具 → 下载管理器</span> 列出下载过的文件，可以继续或取消暂停的下载；单击“新建下载”，输入文件的地址、保存位置和文件名，也能下载文件。题目写明“单击……链接下载”或“在下载管理器中新建下载”时，要用这种方法，用别的方法下载同一个文件不得分。</p>

<h2>二、用浏览器访问 FTP 站点</h2>
<p>FTP（文件传输协议）专门用来传送文件。在地址栏中输入 <code>ftp://</code> 开头的地址，例如 <code>ftp://ftp.example.com</code>，按 <kbd>Enter</kbd>，就能像打开文件夹一样看到服务器上的文件。</p>
<table>
<tr><th>登录方式</th><th>说明</th></tr>
<tr><td>匿名登录</td><td>用户名为 <code>anonymous</code>，密码通常是自己的邮件地址，一般只能下载</td></tr>
<tr><td>用户登录</td><td>使用管理员分配的用户名和密码，可按权限上传、删除</td></tr>
</table>
<p>需要用户名时，可以在地址中写成 <code>ftp://用户名:密码@服务器地址</code> 直接登录；也可以先输入 <code>ftp://服务器地址</code>，在弹出的“登录身份”对话框中输入用户名和密码，单击“登录”。题目要求用 <code>ftp://用户名:密码@服务器</code> 形式的地址登录时，在对话框中登录不得分。</p>

<h2>三、上传与下载的操作</h2>
<ul>
<li><strong>下载：</strong>在 FTP 文件夹中右击文件，选择“复制到文件夹”并选择本地文件夹；或双击文件，在“文件下载”对话框中单击“保存”。</li>
<li><strong>上传：</strong>在 FTP 文件夹的空白处单击右键，选择“上传文件”，选中本地的文件后单击“上传”（只能上传到有写入权限的文件夹）。</li>
<li><strong>新建、重命名和删除：</strong>在空白处单击右键选择“新建文件夹”；右击文件或文件夹选择“重命名”“删除”，也可以选中后按 <kbd>F2</kbd> 重命名、按 <kbd>Delete</kbd> 删除。题目写明“按 F2 键”时要按 <kbd>F2</kbd>。</li>
</ul>

<h2>四、常见的文件类型</h2>
<table>
<tr><th>扩展名</th><th>类型</th></tr>
<tr><td>.zip / .rar</td><td>压缩文件，下载后要先解压</td></tr>
<tr><td>.exe</td><td>可执行程序，运行前先杀毒</td></tr>
<tr><td>.doc / .pdf / .txt</td><td>文档</td></tr>
<tr><td>.jpg / .gif / .png</td><td>图片</td></tr>
<tr><td>.mp3 / .mp4</td><td>音频 / 视频</td></tr>
</table>
<div class="warn">从不熟悉的网站下载的程序可能带有病毒。下载后先用杀毒软件检查，再打开。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (8, '第8章 电子邮件基础',
'<h1>第8章　电子邮件基础<small>学习目标：设置邮件账户，收发邮件，使用附件与通讯簿　·　建议用时 70 分钟</small></h1>
<p class="lead">电子邮件是考试中分值较多的一章。先理解邮件是怎样送达的，再一步步练习收发操作。</p>
<figure><svg viewBox="0 0 640 170" width="600" xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="13">
<defs><marker id="ar" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto"><path d="M0 0 L10 5 L0 10 z" fill="#1d4e89"/></marker></defs>
<rect x="10" y="50" width="110" height="70" rx="10" fill="#eef4fc" stroke="#1d4e89"/><text x="65" y="80" text-anchor="middle" fill="#1d4e89" font-weight="bold">发件人</text><text x="65" y="102" text-anchor="middle" fill="#56657a">写信、发送</text>
<rect x="180" y="40" width="120" height="90" rx="10" fill="#fff" stroke="#8fb3dc"/><text x="240" y="78" text-anchor="middle" fill="#23303f" font-weight="bold">发送服务器</text><text x="240" y="100" text-anchor="middle" fill="#56657a">SMTP</text>
<rect x="350" y="40" width="120" height="90" rx="10" fill="#fff" stroke="#8fb3dc"/><text x="410" y="78" text-anchor="middle" fill="#23303f" font-weight="bold">接收服务器</text><text x="410" y="100" text-anchor="middle" fill="#56657a">POP3 / IMAP</text>
<rect x="520" y="50" width="110" height="70" rx="10" fill="#fff4e8" stroke="#e8893a"/><text x="575" y="80" text-anchor="middle" fill="#b35f16" font-weight="bold">收件人</text><text x="575" y="102" text-anchor="middle" fill="#56657a">接收、阅读</text>
<g stroke="#1d4e89" stroke-width="2" marker-end="url(#ar)"><path d="M122 85 H176"/><path d="M302 85 H346"/><path d="M472 85 H516"/></g>
<text x="149" y="75" text-anchor="middle" fill="#56657a" font-size="11">发送</text><text x="324" y="75" text-anchor="middle" fill="#56657a" font-size="11">传递</text><text x="494" y="75" text-anchor="middle" fill="#56657a" font-size="11">接收</text>
<text x="320" y="160" text-anchor="middle" fill="#56657a">电子邮件地址：用户名@邮件服务器域名，例如 zhangsan@example.com</text>
</svg><figcaption>图 2　一封电子邮件的旅程</figcaption></figure>
<h2>一、电子邮件地址</h2>
<p>格式为 <code>用户名@域名</code>，“@”读作“at”。同一个邮件服务器上用户名不能重复，所以每个邮件地址都是唯一的。</p>

<h2>二、设置邮件账户</h2>
<ol class="steps">
<li>在邮件程序中选择 <span class="menu">工具 → 帐户</span>，单击“添加邮件”，启动“Internet 连接向导”。</li>
<li>输入“显示名”，即收件人看到的发件人姓名。</li>
<li>输入自己的电子邮件地址。</li>
<li>填写接收邮件服务器（POP3）和发送邮件服务器（SMTP）的地址，例如 <code>pop3.example.com</code>、<code>smtp.example.com</code>。</li>
<li>输入账户名和密码，单击“完成”。</li>
</ol>
<div class="note">发送服务器用 SMTP 协议，接收服务器用 POP3（或 IMAP）协议。这两个名字经常出现在选择题里。</div>

<h2>三、撰写和发送邮件</h2>
<table>
<tr><th>栏目</th><th>填写什么</th></tr>
<tr><td>收件人</td><td>主要收件人的地址，多个地址用分号“;”隔开</td></tr>
<tr><td>抄送</td><td>同时发给其他人，所有收件人都能看到</td></tr>
<tr><td>密件抄送</td><td>同时发给其他人，但其他收件人看不到这个地址</td></tr>
<tr><td>主题</td><td>邮件的标题，让收件人一眼看出内容</td></tr>
<tr><td>正文</td><td>邮件的内容</td></tr>
</table>
<ol class="steps">
<li>单击“创建邮件”（新邮件）按钮。</li>
<li>依次填写收件人、抄送、主题和正文。</li>
<li>需要附件时单击工具栏上的“附件”按钮或 <span class="menu">插入 → 附件</span>，选中文件后单击“附件”。</li>
<li>单击“发送”。</li>
</ol>
<div class="warn"><span class="box-title">考试提醒</span>收件人地址和主题的文字要与题目一致，电子邮件地址要在英文（半角）状态下输入；主题和正文中的标点用全角或半角都可以。附件要选题目指定的那个文件。</div>

<h2>四、接收、回复与转发</h2>
<ul>
<li><strong>接收：</strong>单击“发送/接收”，新邮件出现在“收件箱”中，未读邮件以粗体显示。</li>
<li><strong>回复：</strong>选中邮件后单击“答复”，收件人和主题（前面加“Re:”）自动填好。</li>
<li><strong>全部答复：</strong>回复给发件人和所有收件人（原来的抄送人仍在“抄送”中）。题目要求“使用‘全部答复’”时，单击“答复”后自己补上其他收件人不得分。</li>
<li><strong>转发：</strong>单击“转发”，主题前加“Fw:”，需要自己填写新的收件人。</li>
<li><strong>保存附件：</strong>选中邮件，在预览窗格的附件列表中右击附件，选择“保存附件”，或使用 <span class="menu">文件 → 保存附件</span>。</li>
</ul>

<h2>五、通讯簿</h2>
<p>把常用联系人存进通讯簿，不用每次查找地址。单击 <span class="menu">工具 → 通讯簿</span>（或工具栏上的“地址”），再单击“新建联系人”，填写姓名和电子邮件地址后单击“确定”。也可以在收到的邮件上单击右键，选择“将发件人添加到通讯簿”。</p>
<div class="tip">通讯簿中还可以“新建组”；在通讯簿中选中联系人或组，单击“发送邮件”，就给他们写信。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (9, '第9章 电子邮件管理',
'<h1>第9章　电子邮件管理<small>学习目标：管理邮件账户、文件夹和邮件规则，让收件箱井井有条　·　建议用时 60 分钟</small></h1>
<p class="lead">会收发邮件之后，还要会“管”邮件：设置账户、分类存放、自动处理，并按需要设置签名和邮件格式。</p>
<h2>一、邮件账户</h2>
<ol class="steps">
<li>选择 <span class="menu">工具 → 帐户</span>，单击“添加邮件”，按向导输入显示名、电子邮件地址。</li>
<li>填写接收邮件服务器（POP3）和发送邮件服务器（SMTP），例如 <code>pop3.orvanta.cn</code>、<code>smtp.orvanta.cn</code>。</li>
<li>输入账户名和密码，完成向导。以后可选中账户单击“属性”修改这些设置。</li>
</ol>
<h2>二、文件夹与邮件的整理</h2>
<ul>
<li><strong>新建文件夹：</strong><span class="menu">文件 → 新建 → 文件夹</span>（或在文件夹列表上单击右键），输入名称。重命名和删除文件夹在 <span class="menu">文件 → 文件夹</span> 中。</li>
<li><strong>移动和复制邮件：</strong>选中邮件后使用 <span class="menu">编辑 → 移动到文件夹</span> 或 <span class="menu">编辑 → 复制到文件夹</span>，再选择目标文件夹。</li>
<li><strong>查找邮件：</strong><span class="menu">编辑 → 查找邮件</span>（或工具栏上的“查找”），按发件人、收件人、主题或正文查找。</li>
<li><strong>排序：</strong>单击邮件列表的列标题，或使用 <span class="menu">查看 → 排序方式</span>，按发件人、主题或接收时间排序。</li>
</ul>
<h2>三、邮件规则</h2>
<p>选择 <span class="menu">工具 → 邮件规则 → 邮件规则</span>，单击“新建”：先选条件（“发件人”“主题”或“收件人”行中包含的文字），再选操作（如移动到指定的文件夹、删除、转发给指定的人），填写指定的文件夹或收件人，最后为规则命名，单击“确定”。</p>
<h2>四、签名、信纸与邮件格式</h2>
<ul>
<li><strong>签名：</strong><span class="menu">工具 → 选项 → 签名</span>，在“编辑签名”框中输入签名文字，可勾选“在所有待发邮件中添加签名”。</li>
<li><strong>邮件格式：</strong>在“发送”选项卡中选择“HTML”或“纯文本”。</li>
<li><strong>阻止发件人：</strong>选中邮件后选择 <span class="menu">邮件 → 阻止发件人</span>。</li>
</ul>
<div class="warn"><span class="box-title">考试提醒</span>规则、签名等设置都在对话框里完成，最后一定要单击“确定”，否则设置不会保存。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (10, '第10章 通讯簿',
'<h1>第10章　通讯簿<small>学习目标：建立和管理联系人与联系人组，并利用通讯簿发送邮件　·　建议用时 35 分钟</small></h1>
<p class="lead">通讯簿记下常用的电子邮件地址，写信时不用再一个字一个字地输入，也不容易写错。</p>
<h2>一、新建联系人</h2>
<ol class="steps">
<li>单击工具栏上的“地址”按钮，或选择 <span class="menu">工具 → 通讯簿</span>。</li>
<li>单击“新建联系人”，填写姓名和电子邮件地址，单击“确定”。</li>
</ol>
<h2>二、联系人组</h2>
<p>单击“新建组”，输入组名，再用“选择成员”把已有联系人加入组中；也可以在对话框下方的“姓名”“电子邮件”框中直接输入新成员，单击“添加”（新成员同时加入通讯簿）。题目要求“在组中直接添加新成员”时，要用下方的“添加”；先新建联系人再选进组中不得分。给组发信时，组里的每个人都会收到。</p>
<h2>三、编辑、删除和查找</h2>
<ul>
<li>双击联系人可以修改其信息；选中后单击“删除”可将其删除。</li>
<li>单击“查找用户”，按姓名或电子邮件地址查找联系人。</li>
<li>单击“导入”“导出”，可以在不同程序之间交换通讯簿。</li>
</ul>
<h2>四、给联系人发信</h2>
<p>在通讯簿中选中联系人或组，单击“发送邮件”，收件人会自动填好。题目要求“在通讯簿中选择联系人……发送邮件”时要这样做；在邮件程序中单击“创建邮件”自己输入地址不得分。</p>
<div class="tip"><span class="box-title">小窍门</span>收到某人的来信后，右击邮件选择“将发件人添加到通讯簿”，一步就能建好联系人。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (11, '第11章 网上交流',
'<h1>第11章　网上交流<small>学习目标：使用新闻组、论坛、博客和即时通信与他人交流　·　建议用时 40 分钟</small></h1>
<p class="lead">除了电子邮件，Internet 上还有许多交流方式。这一章学习新闻组的订阅和发帖，以及论坛、博客和即时通信的基本操作。</p>
<h2>一、新闻组</h2>
<ol class="steps">
<li>在邮件程序中选择 <span class="menu">工具 → 帐户</span>，单击“添加新闻”，按向导填写新闻服务器（NNTP）地址。</li>
<li>选择 <span class="menu">工具 → 新闻组</span>，在列表中选中要看的新闻组，单击“订阅”，再单击“确定”。在“显示包含以下内容的新闻组”框中输入文字，列表只显示名称中含有这些文字的新闻组；题目要求“在新闻组列表中查找含有……的新闻组”时，要先这样查找再订阅。</li>
<li>在左侧单击已订阅的新闻组阅读帖子；单击“创建邮件”（或 <span class="menu">邮件 → 新邮件(新闻)</span>）发表新帖子，选择 <span class="menu">邮件 → 答复组</span> 回复大家。</li>
</ol>
<h2>二、论坛与博客</h2>
<ul>
<li><strong>论坛：</strong>注册并登录后，进入版块，单击“发表新帖”，填写标题和内容后提交；在帖子下方可以回复。</li>
<li><strong>博客：</strong>登录后单击“写文章”，填写标题、正文并选择分类，发表后别人可以浏览和评论。</li>
</ul>
<h2>三、即时通信</h2>
<p>即时通信软件可以实时收发文字消息。本软件中的即时通信程序叫“云聊”，常用操作有：用“查找/添加好友”添加好友并选择分组，添加分组，移动好友、修改备注名称、删除好友或加入黑名单，双击好友发送即时消息或文件，修改在线状态和个性签名，在“系统设置”中设置自动回复和开机自动登录。</p>
<div class="warn"><span class="box-title">网上交流的礼仪</span>发言文明，不泄露个人的密码、身份证号等敏感信息，不随意打开陌生人发来的文件。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (12, '第12章 网络安全与网上生活',
'<h1>第12章　网络安全与网上生活<small>学习目标：了解常见的网络威胁，养成安全上网的习惯　·　建议用时 35 分钟</small></h1>
<p class="lead">上网就像出门，既要会走路，也要懂交通规则。这一章的内容常以选择题和设置题的形式出现。</p>

<h2>一、常见威胁</h2>
<table>
<tr><th>名称</th><th>表现</th><th>防范</th></tr>
<tr><td>计算机病毒</td><td>破坏文件、拖慢系统，能自我复制传播</td><td>安装杀毒软件并及时升级</td></tr>
<tr><td>木马</td><td>偷偷窃取账号和密码</td><td>不运行来历不明的程序</td></tr>
<tr><td>钓鱼网站</td><td>仿冒银行、购物网站骗取信息</td><td>核对网址，不点可疑链接</td></tr>
<tr><td>垃圾邮件</td><td>大量广告或诈骗邮件</td><td>不回复、不打开附件，设置邮件规则</td></tr>
</table>

<h2>二、安全上网的好习惯</h2>
<ol class="steps">
<li><strong>设置强密码：</strong>至少 8 位，混合大小写字母、数字和符号，不同网站用不同密码。</li>
<li><strong>及时更新：</strong>为操作系统和浏览器安装安全更新。</li>
<li><strong>打开防火墙：</strong>阻止外部未经允许的连接。</li>
<li><strong>谨慎下载：</strong>只从官方网站下载软件，下载后先杀毒。</li>
<li><strong>保护隐私：</strong>在公共电脑上不保存密码，用完清除历史记录和临时文件。</li>
</ol>

<h2>三、浏览器中的安全设置</h2>
<ul>
<li><span class="menu">工具 → Internet 选项 → 安全</span>：把 Internet 区域设为“中”或更高级别。</li>
<li><span class="menu">工具 → Internet 选项 → 隐私</span>：拖动滑块，选择 Cookie 的处理方式。</li>
<li><span class="menu">工具 → Internet 选项 → 常规</span>：删除 Cookies、删除临时文件、清除历史记录。</li>
</ul>

<h2>四、本章练习题的做法</h2>
<table>
<tr><th>题目要求</th><th>操作位置</th></tr>
<tr><td>区域的安全级别</td><td>安全 → 选择区域 → 拖动滑块（或“默认级别”）</td></tr>
<tr><td>禁用文件下载、字体下载，ActiveX 控件，提交非加密表单数据</td><td>安全 → 自定义级别 → 在列表中选中该项 → 启用／禁用／提示</td></tr>
<tr><td>把网站加入受信任的站点或受限制的站点</td><td>安全 → 选择区域 → 站点 → 输入网址 → 添加</td></tr>
<tr><td>总是阻止或允许某网站使用 Cookie</td><td>隐私 → 站点 → 输入网址 → 阻止／允许</td></tr>
<tr><td>第一方、第三方 Cookie，会话 Cookie</td><td>隐私 → 高级 → 替代自动 Cookie 处理</td></tr>
<tr><td>分级审查</td><td>内容 → 分级审查 → 启用 → 选择类别并拖动滑块</td></tr>
<tr><td>删除证书</td><td>内容 → 证书 → 选择存储 → 选中证书 → 删除 → 是</td></tr>
<tr><td>导入、导出证书</td><td>内容 → 证书 → 导入（选择文件和证书存储 → 完成）／选中证书 → 导出（保存位置和文件名 → 完成）</td></tr>
<tr><td>自动完成，清除表单和密码</td><td>内容 → 自动完成 → 勾选或清除</td></tr>
</table>
<div class="key"><span class="box-title">识别安全网站</span>网址以 <code>https://</code> 开头、地址栏或状态栏出现锁形图标，说明传送的数据经过加密。输入银行卡号、密码前一定要确认。</div>
<div class="note">遵守网络道德和法律法规：不传播谣言，不侵犯他人隐私和著作权，文明上网。</div>');
INSERT INTO xxjh (id, list, wy) VALUES (13, '考前冲刺',
'<h1>考前冲刺<small>学习目标：查漏补缺，熟悉考试节奏　·　建议在考前一周使用</small></h1>
<p class="lead">最后一周不再贪多，而是把会做的题做熟、做快，把错过的题弄懂。</p>
<figure><svg viewBox="0 0 620 120" width="580" xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans CJK SC" font-size="13">
<path d="M30 60 H590" stroke="#d5e2f1" stroke-width="8" stroke-linecap="round"/>
<path d="M30 60 H440" stroke="#a6caf0" stroke-width="8" stroke-linecap="round"/>
<g fill="#1d4e89"><circle cx="40" cy="60" r="11"/><circle cx="180" cy="60" r="11"/><circle cx="320" cy="60" r="11"/><circle cx="440" cy="60" r="11"/></g>
<circle cx="580" cy="60" r="13" fill="#e8893a"/>
<g fill="#fff" font-weight="bold" text-anchor="middle"><text x="40" y="65">1</text><text x="180" y="65">2</text><text x="320" y="65">3</text><text x="440" y="65">4</text><text x="580" y="65">★</text></g>
<g fill="#23303f" text-anchor="middle"><text x="40" y="96">通读各章</text><text x="180" y="96">手把手练习</text><text x="320" y="96">模拟考试</text><text x="440" y="96">错题回练</text><text x="580" y="96">从容应考</text></g>
<g fill="#56657a" text-anchor="middle" font-size="11"><text x="40" y="32">考前 4 周</text><text x="180" y="32">考前 3 周</text><text x="320" y="32">考前 2 周</text><text x="440" y="32">考前 1 周</text><text x="580" y="32">考试日</text></g>
</svg><figcaption>图 4　四周备考路线</figcaption></figure>
<h2>一、冲刺安排</h2>
<table>
<tr><th style="width:22%">时间</th><th>任务</th></tr>
<tr><td>考前 7～5 天</td><td>每天一套“模拟考场”的固定试卷，交卷后用“错题练习”把没做对的题再做一遍。</td></tr>
<tr><td>考前 4～2 天</td><td>做“随机考试”，检验对陌生题目的反应；重看本计划中标题后面还没有“|已完成|”的章节。</td></tr>
<tr><td>考前 1 天</td><td>只复习下面的速查表，早点休息，确认准考证、身份证和考试地点。</td></tr>
</table>

<h2>二、高频操作速查</h2>
<table>
<tr><th>题目要求</th><th>操作</th></tr>
<tr><td>设置主页</td><td><span class="menu">工具 → Internet 选项 → 常规</span></td></tr>
<tr><td>历史记录天数 / 清除</td><td><span class="menu">工具 → Internet 选项 → 常规</span></td></tr>
<tr><td>添加收藏</td><td><span class="menu">收藏 → 添加到收藏夹</span></td></tr>
<tr><td>整理收藏夹</td><td><span class="menu">收藏 → 整理收藏夹</span></td></tr>
<tr><td>保存网页</td><td><span class="menu">文件 → 另存为</span>，注意保存类型</td></tr>
<tr><td>发送带附件的邮件</td><td>创建邮件 → 附件 → 发送</td></tr>
<tr><td>添加联系人</td><td><span class="menu">工具 → 通讯簿 → 新建联系人</span></td></tr>
<tr><td>网页中查找文字</td><td><span class="menu">编辑 → 查找（在当前页）</span></td></tr>
<tr><td>代理服务器</td><td><span class="menu">工具 → Internet 选项 → 连接</span></td></tr>
</table>

<h2>三、答题的好习惯</h2>
<div class="cols">
<div class="card"><h4>先读完再动手</h4>题目中的网址、文件名、保存位置和数字，读两遍再操作。</div>
<div class="card"><h4>一步一确认</h4>对话框改完设置，记得单击“确定”或“应用”。</div>
<div class="card"><h4>不会先跳过</h4>做好标记，回头再做，不要在一道题上耗太久。</div>
</div>
<div class="key"><span class="box-title">最后的提醒</span>每道题只按要求操作，不多做也不少做。多余的操作可能改变已经完成的设置。</div>
<p class="footnote">学完本章后，单击下方的“完成”，左侧的标题后面会加上“|已完成|”。祝你考试顺利！</p>');
